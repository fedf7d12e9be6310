// The pictures of the suite (the sign, asana, fruit and flower drawings under
// pictures/ and the application icon) reach the program as Qt resources under
// ":/orbelle/", registered by the resource objects that qt_add_resources
// attaches to orbelle_assets. A static library needs a source of its own to
// be built at all; this is it, and it holds nothing else.
