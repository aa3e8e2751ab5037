#pragma once

#include <array>

namespace nuvelta::dating {

// The kind of a twin pregnancy by its chorions and amnions, as the
// first-trimester scan finds it; NotYetKnown until then.
enum class Chorionicity {
    DichorionicDiamniotic,
    MonochorionicDiamniotic,
    MonochorionicMonoamniotic,
    NotYetKnown,
};
inline constexpr std::array<Chorionicity, 4> ChorionicitiesInOrder{
    Chorionicity::DichorionicDiamniotic, Chorionicity::MonochorionicDiamniotic,
    Chorionicity::MonochorionicMonoamniotic, Chorionicity::NotYetKnown};

} // namespace nuvelta::dating
