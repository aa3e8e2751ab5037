#include "rh_incompatibility.h"

namespace nuvelta {

std::optional<std::string> RhIncompatibilityText(const dating::PregnancyRecord &record)
{
    using dating::RhFactor;
    if (record.rh != RhFactor::Negative || record.partnerRh != RhFactor::Positive)
        return std::nullopt;
    return "Gebe Rh (−), eşi Rh (+): Rh uygunsuzluğu açısından indirekt Coombs testi yapılmalı "
           "(Sağlık Bakanlığı Doğum Öncesi Bakım Yönetim Rehberi, 2009)";
}

} // namespace nuvelta
