#include "toolcatalog.h"

#include "tools/financial/financialtool.h"
#include "tools/flower/flowertool.h"
#include "tools/food/foodtool.h"
#include "tools/fruit/fruittool.h"
#include "tools/healingsign/healingsigntool.h"
#include "tools/health/healthtool.h"
#include "tools/powersign/powersigntool.h"
#include "tools/yoga/yogatool.h"

namespace orbelle {

namespace {

// A new tool adds its row here, at its ToolId's place.
constexpr std::array<const ToolRow *, kAllTools.size()> kCatalogue{
    &financial::kTool, &flower::kTool,    &food::kTool,        &fruit::kTool,
    &health::kTool,    &powersign::kTool, &healingsign::kTool, &yoga::kTool,
};

constexpr bool rowsStandInToolIdOrder()
{
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        const ToolRow &row = *kCatalogue[i];
        if (toolIndex(row.id) != int(i) || row.input->tool != row.id ||
            (row.savedFormat && row.savedFormat->tool != row.id))
            return false;
    }
    return true;
}
static_assert(rowsStandInToolIdOrder(),
              "each tool's row, input profile and saved format stand at its ToolId");

constexpr bool reportToolsSaveReadings()
{
    for (const ToolRow *row : kCatalogue) {
        if ((row->reportForm == nullptr) != !row->savedFormat.has_value())
            return false;
    }
    return true;
}
static_assert(reportToolsSaveReadings(), "a tool with a report saves readings, and only such");

} // namespace

const std::array<const ToolRow *, kAllTools.size()> &toolCatalogue()
{
    return kCatalogue;
}

const ToolRow &toolRow(ToolId tool)
{
    return *kCatalogue[std::size_t(toolIndex(tool))];
}

std::optional<ToolId> toolFromCommandWord(const QString &word)
{
    for (const ToolRow *row : kCatalogue) {
        if (word == QLatin1String(row->commandWord))
            return row->id;
    }
    return std::nullopt;
}

std::optional<SavedReadingFormat> savedReadingFormat(ToolId tool)
{
    return toolRow(tool).savedFormat;
}

std::optional<SavedReadingFormat> savedReadingFormatForPath(const QString &path)
{
    for (const ToolRow *row : kCatalogue) {
        if (row->savedFormat && hasExtension(path, *row->savedFormat))
            return *row->savedFormat;
    }
    return std::nullopt;
}

} // namespace orbelle
