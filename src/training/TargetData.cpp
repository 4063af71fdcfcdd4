/*
 * Holds the fixed settings of each target kind in an array indexed by the kind's enum value.
 * makeTable fills it once, on the first Get, and later calls only check the index and return a
 * reference to the row. TargetBase copies that row at each spawn.
 */
#include "training/TargetData.h"

#include <array>
#include <stdexcept>

#include "presentation/Sfx.h"

namespace Training {

namespace {

std::array<TargetDataStru, TargetTypeCount> makeTable() {
    using S = Sfx::Training;
    using C = CollisionMode;
    using D = TargetData;
    std::array<TargetDataStru, TargetTypeCount> t;
    // Rows are placed by enum value, so their order here does not matter; a repeated kind would
    // overwrite the earlier row.
    auto row = [&t](TargetType k, TargetDataStru r) { t[static_cast<int>(k)] = std::move(r); };
    row(TargetType::Ground, {2, 0.9f, C::Stick, "", S::PopTarget, D::DepthLimit, D::ScaleLimit});
    row(TargetType::Dummy, {4, 0, C::Stick, S::HitDummy, S::PopDummy, D::DepthLimit, {0.2f, 1}});
    row(TargetType::Extent, {3, 1, C::Stick, "", S::PopTarget, D::DepthLimit, D::ScaleLimit});
    row(TargetType::Roll, {3, 0.9f, C::Stick, "", S::PopTarget, D::DepthLimit, D::ScaleLimit});
    row(TargetType::Oscilate, {3, 1.3f, C::Stick, "", S::PopTarget, D::DepthLimit, D::ScaleLimit});
    row(TargetType::Rotate, {4, 1.8f, C::Stick, "", S::PopTarget, D::DepthLimit, D::ScaleLimit});
    row(TargetType::RotateOscilate, {4, 1.8f, C::Stick, "", S::PopTarget, D::DepthLimit, D::ScaleLimit});
    row(TargetType::Coin, {0, 0, C::Bounce, "", S::PopCoin, {10, 10}, {1, 1}});
    // These five kinds share one row; to tune one of them alone, take it out of the list and give
    // it its own.
    for (TargetType k : {TargetType::Gravity, TargetType::Chaser, TargetType::Ring, TargetType::Still, TargetType::Fill})
        row(k, {0, 1, C::Stick, "", S::PopTarget, D::NoDepth, D::FullScale});
    row(TargetType::Star, {0, 1, C::Stick, "", S::PopStar, D::NoDepth, D::FullScale});
    return t;
}

}  // namespace

const TargetDataStru& TargetData::Get(TargetType id) {
    static const std::array<TargetDataStru, TargetTypeCount> table = makeTable();
    const int i = static_cast<int>(id);
    // Checks the range only: a kind inside it that was given no row above would return the
    // defaults of TargetDataStru instead of throwing.
    if (i < 0 || i >= TargetTypeCount) throw std::out_of_range("TargetData: no row for this kind");
    return table[i];
}

}  // namespace Training
