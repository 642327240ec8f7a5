/*
 * Declares a trackbar control whose settings live in fields, so the getters work with or without a
 * window; Value alone asks the window once there is one. Style bits are applied together by
 * StilAnwenden, the range and position by BereichAnwenden.
 */
#pragma once

#include "common/kit/control.h"

#include <functional>

namespace kit {

enum : int { sldBottomRight = 0, sldTopLeft = 1, sldBoth = 2, sldNoTicks = 3 };
enum : int { ccOrientationHorizontal = 0, ccOrientationVertical = 1 };

// A slider (TRACKBAR_CLASS). Scroll runs while the thumb is dragged, Change once the
// user has moved it to a new value.
class Slider : public Control {
public:
    int Min() const { return min_; }
    // A bound set past the other moves it along, so min_ never exceeds max_.
    void Min(int wert);
    int Max() const { return max_; }
    void Max(int wert);
    int Value() const;
    void Value(int wert);
    int SmallChange() const { return smallChange_; }
    void SmallChange(int schritt);
    int LargeChange() const { return largeChange_; }
    void LargeChange(int schritt);
    int TickFrequency() const { return tickFrequency_; }
    void TickFrequency(int abstand);
    int TickStyle() const { return tickStyle_; }
    void TickStyle(int art);
    int Orientation() const { return orientation_; }
    void Orientation(int richtung);

    // Both handlers may stay empty; Bildlauf checks them before the call.
    std::function<void()> Scroll;
    std::function<void()> Change;

protected:
    Fensterart Art() const override;
    void NachErstellen() override;
    bool Bildlauf(WORD code) override;

private:
    DWORD Stil() const;
    void StilAnwenden();
    void BereichAnwenden();

    int min_ = 0;
    int max_ = 10;
    // Lags behind the window during a drag, until Bildlauf takes the new position over.
    int value_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 5;
    int tickFrequency_ = 1;
    int tickStyle_ = sldBottomRight;
    int orientation_ = ccOrientationHorizontal;
};

}  // namespace kit
