#pragma once

#include "core/sunsign.h"
#include "core/toolid.h"

#include <array>
#include <optional>

namespace orbelle {

// What the suite keeps between readings for the whole run, outliving the
// tool windows the launcher closes: the sign of the last reading of the tools
// that keep one (Zodiac Yoga, Financial, and the planet signs, where a date
// the table does not cover keeps the last result). Readings and reports take
// their person and sign from their own reading value, never from here.
class SuiteState
{
public:
    std::optional<SunSign> lastSign(ToolId tool) const
    {
        return m_lastSign[std::size_t(toolIndex(tool))];
    }
    void setLastSign(ToolId tool, SunSign sign) { m_lastSign[std::size_t(toolIndex(tool))] = sign; }

private:
    std::array<std::optional<SunSign>, kAllTools.size()> m_lastSign{};
};

} // namespace orbelle
