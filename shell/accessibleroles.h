#pragma once

class QTextEdit;
class QWidget;

namespace orbelle {

// What a screen reader should take a window or a view for, where the widget's
// class alone says something else.

// A window shown modally over another, as the report window is: a dialog
// named by its title.
void exposeAsDialog(QWidget *window);

// A read-only rich-text view (the report): a document a reader can read
// line by line, word by word, and select in.
void exposeAsDocument(QTextEdit *view);

} // namespace orbelle
