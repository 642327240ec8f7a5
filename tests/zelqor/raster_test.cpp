#include "zelqor/galerie/raster.h"

#include <gtest/gtest.h>

namespace {

TEST(Galerieraster, ColumnsAndRowsForThePlaces)
{
    struct Fall {
        int n;
        zelqor::Raster erwartet;
    };
    // The rounded square root gives the columns, one more row when they do not hold every place.
    const Fall faelle[] = {{0, {0, 0}}, {1, {1, 1}},  {2, {1, 2}},  {3, {2, 2}},  {5, {2, 3}},
                           {7, {3, 3}}, {12, {3, 4}}, {42, {6, 7}}, {49, {7, 7}}, {50, {7, 8}}};
    for (const Fall& fall : faelle)
        EXPECT_EQ(zelqor::RasterFuer(fall.n), fall.erwartet) << fall.n;
}

}  // namespace
