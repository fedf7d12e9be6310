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

// The rows take their ids, input profiles and saved formats from the tools'
// headless entries, which the headless catalogue checks.
constexpr bool rowsStandInToolIdOrder()
{
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (toolIndex(kCatalogue[i]->id) != int(i))
            return false;
    }
    return true;
}
static_assert(rowsStandInToolIdOrder(), "each tool's row stands at its ToolId");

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

} // namespace orbelle
