/*
 * Keeps the fixed table of headless tools, one pointer per ToolId slot, and answers lookups by
 * ToolId, by command word and by a saved file's extension. A compile-time check refuses to build
 * if any entry, its input profile or its saved format stands at the wrong ToolId, so the lookup by
 * ToolId can index the table directly. The word and extension lookups scan it in ToolId order.
 */
#include "headlesscatalog.h"

#include "tools/financial/financialheadless.h"
#include "tools/flower/flowerheadless.h"
#include "tools/food/foodheadless.h"
#include "tools/fruit/fruitheadless.h"
#include "tools/healingsign/healingsignheadless.h"
#include "tools/health/healthheadless.h"
#include "tools/powersign/powersignheadless.h"
#include "tools/yoga/yogaheadless.h"

namespace orbelle {

namespace {

// A new tool adds its entry here, at its ToolId's place.
constexpr std::array<const HeadlessTool *, kAllTools.size()> kHeadlessCatalogue{
    &financial::kHeadless, &flower::kHeadless,    &food::kHeadless,        &fruit::kHeadless,
    &health::kHeadless,    &powersign::kHeadless, &healingsign::kHeadless, &yoga::kHeadless,
};

// Runs at compile time: entry i must carry the ToolId whose index is i, and its input profile and
// any saved format must name the same tool.
constexpr bool entriesStandInToolIdOrder()
{
    for (std::size_t i = 0; i < kHeadlessCatalogue.size(); ++i) {
        const HeadlessTool &tool = *kHeadlessCatalogue[i];
        if (toolIndex(tool.id) != int(i) || tool.input->tool != tool.id ||
            (tool.savedFormat && tool.savedFormat->tool != tool.id))
            return false;
    }
    return true;
}
static_assert(entriesStandInToolIdOrder(),
              "each tool's entry, input profile and saved format stand at its ToolId");

} // namespace

const std::array<const HeadlessTool *, kAllTools.size()> &headlessCatalogue()
{
    return kHeadlessCatalogue;
}

const HeadlessTool &headlessTool(ToolId tool)
{
    // A direct index with no range check; it relies on toolIndex giving a slot inside the table,
    // which the static_assert ties to the entries.
    return *kHeadlessCatalogue[std::size_t(toolIndex(tool))];
}

std::optional<ToolId> toolFromCommandWord(const QString &word)
{
    for (const HeadlessTool *tool : kHeadlessCatalogue) {
        // Exact, case-sensitive match; the first tool whose word matches wins.
        if (word == QLatin1String(tool->commandWord))
            return tool->id;
    }
    return std::nullopt;
}

std::optional<SavedReadingFormat> savedReadingFormat(ToolId tool)
{
    return headlessTool(tool).savedFormat;
}

std::optional<SavedReadingFormat> savedReadingFormatForPath(const QString &path)
{
    for (const HeadlessTool *tool : kHeadlessCatalogue) {
        // Tools without a saved format are skipped; if two extensions matched, the earlier ToolId
        // would win.
        if (tool->savedFormat && hasExtension(path, *tool->savedFormat))
            return *tool->savedFormat;
    }
    return std::nullopt;
}

} // namespace orbelle
