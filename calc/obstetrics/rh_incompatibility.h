#pragma once

#include "pregnancy_record.h"

#include <optional>
#include <string>

// Rh incompatibility as the Ministry's guideline screens for it: "Anne Rh
// (-), baba Rh (+) ise İndirekt Coombs Testi yapılmalıdır" (Doğum Öncesi
// Bakım Yönetim Rehberi, 2009 edition, the second visit's tests, in family
// health centres' copies of its visit protocol).
namespace nuvelta {

// With her Rh recorded negative and her partner's positive: "Gebe Rh (−), eşi
// Rh (+): Rh uygunsuzluğu açısından indirekt Coombs testi yapılmalı (Sağlık
// Bakanlığı Doğum Öncesi Bakım Yönetim Rehberi, 2009)"; none otherwise.
std::optional<std::string> RhIncompatibilityText(const dating::PregnancyRecord &record);

} // namespace nuvelta
