#pragma once

// The fixed Zodiac Yoga tables: the asana catalogue, the asanas recommended
// for each sign and the sign profile. Nothing here depends on the person's
// name or year; only the sign selects.

#include "core/sunsign.h"

#include <QString>

#include <array>
#include <vector>

namespace orbelle::yoga {

// The catalogue numbers 1 to 14, which are also the picture numbers.
enum class AsanaId {
    Sarvangasana = 1,
    Makarasana,
    Savasana,
    Halasana,
    Padmasana,
    Dhanurasana,
    Bhujangasana,
    Paschimottasana,
    YogaMudra,
    Naukasana,
    Mayurasana,
    Vajrasana,
    Simhasana,
    Garudasana,
};

inline constexpr int kAsanaCount = 14;

// One asana. Procedure and benefits are either numbered texts ("1. " ... "n. ",
// points joined by CR LF) or a single paragraph; the others are one paragraph.
struct AsanaEntry {
    AsanaId id;
    const char *displayName;
    const char *englishName;
    const char *definition;
    const char *procedure;
    const char *benefits;
    const char *contradiction;
    const char *reportHeading; // the report's own spelling, for example "Savaasanaa :-"
    const char *pictureFile;   // under assets/pictures/asanas/
};

struct SignProfile {
    SunSign sign;
    const char *element;
    const char *luckyNumber;
    const char *luckyColour;
    const char *luckyDay;
    const char *compatibility;
    const char *birthstone;
    const char *quality;
};

// The four fixed texts about yoga on the reading window's asana tab.
struct YogaIntroduction {
    const char *meaning;    // Label33, across the top
    const char *discipline; // Label36, under it
    const char *roots;      // Label35, down the left side
    const char *practice;   // Label34, down the right side
};

int asanaNumber(AsanaId id);
const std::array<AsanaEntry, kAsanaCount> &asanaCatalogue();
const AsanaEntry &asanaEntry(AsanaId id);

// The sign's asanas in the order the window lists them and the report writes them.
std::vector<AsanaId> recommendedAsanas(SunSign sign);

const SignProfile &signProfile(SunSign sign);
const YogaIntroduction &yogaIntroduction();

// The report heading of an asana for a sign: three signs spell one asana their own way.
QString asanaHeading(AsanaId id, SunSign sign);
// The reading window's label of that asana in that sign's frame, spelt as the heading
// is: "lblSavaasanaaAries", "lblBhujangaasaanaLeo", "lblYogaMudraaPisces".
QString asanaLabelName(AsanaId id, SunSign sign);
QString asanaPicturePath(AsanaId id);
// What the asana's picture shows, for those who cannot see it.
QString asanaPictureName(AsanaId id);

} // namespace orbelle::yoga
