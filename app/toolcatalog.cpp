#include "toolcatalog.h"

#include "shell/siteaddresses.h"
#include "tools/financial/financialtool.h"
#include "tools/financial/report.h"
#include "tools/flower/flowertool.h"
#include "tools/flower/report.h"
#include "tools/food/foodtool.h"
#include "tools/food/reading.h"
#include "tools/fruit/fruittool.h"
#include "tools/fruit/reading.h"
#include "tools/healingsign/healingsigntool.h"
#include "tools/health/healthtool.h"
#include "tools/health/report.h"
#include "tools/powersign/powersigntool.h"
#include "tools/yoga/report.h"
#include "tools/yoga/yogatool.h"

#include <array>

namespace orbelle {

namespace {

HeadlessReading readHealth(const BirthInput &in)
{
    return {health::healthReport(health::healthReadingFor(sunSignOf(in.month, in.day)),
                                 birthDataOf(in), siteAddress()),
            QString()};
}

HeadlessReading readFlower(const BirthInput &in)
{
    return {flower::flowerReport(flower::flowerReadingFor(sunSignOf(in.month, in.day)),
                                 birthDataOf(in), siteAddress()),
            QString()};
}

HeadlessReading readFood(const BirthInput &in)
{
    return {std::nullopt, food::foodReadingText(sunSignOf(in.month, in.day))};
}

HeadlessReading readFruit(const BirthInput &in)
{
    const std::optional<int> fruit = fruit::fruitFromChoice(in.fruit);
    if (!fruit)
        return {std::nullopt, QString(), fruit::fruitChoiceRefusal()};
    return {std::nullopt, fruit::fruitReadingText(*fruit), QString()};
}

HeadlessReading readFinancial(const BirthInput &in)
{
    return {financial::financialReport(financial::financialReadingFor(sunSignOf(in.month, in.day)),
                                       birthDataOf(in), siteAddress()),
            QString()};
}

HeadlessReading readYoga(const BirthInput &in)
{
    return {yoga::yogaReport(yoga::yogaReadingFor(sunSignOf(in.month, in.day)), birthDataOf(in),
                             siteAddress()),
            QString()};
}

HeadlessReading readPlanetSign(const planetsign::PlanetSignTool &tool, const BirthInput &in)
{
    const std::optional<SunSign> sign = tool.table().signOn({in.year, in.month, in.day});
    return {std::nullopt, sign ? planetsign::readingText(tool, *sign) : QString()};
}

HeadlessReading readPowerSign(const BirthInput &in)
{
    return readPlanetSign(powersign::powerSignTool(), in);
}

HeadlessReading readHealingSign(const BirthInput &in)
{
    return readPlanetSign(healingsign::healingSignTool(), in);
}

// Indexed by ToolId, in launcher order.
constexpr std::array<ToolEntry, 8> kTools{{
    {&financial::openFinancialTool, &readFinancial},       // Financial
    {&flower::openFlowerTool, &readFlower},                // Flower
    {&food::openFoodTool, &readFood},                      // Food
    {&fruit::openFruitTool, &readFruit},                   // Fruit
    {&health::openHealthTool, &readHealth},                // Health
    {&powersign::openPowerSignTool, &readPowerSign},       // Power Sign
    {&healingsign::openHealingSignTool, &readHealingSign}, // Healing Sign
    {&yoga::openYogaTool, &readYoga},                      // Yoga
}};

} // namespace

const ToolEntry &toolEntry(ToolId tool)
{
    return kTools[std::size_t(toolIndex(tool))];
}

} // namespace orbelle
