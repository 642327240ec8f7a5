#pragma once

#include "common/kit/control.h"

namespace kit {

enum : int { ccScrollingStandard = 0, ccScrollingSmooth = 1 };

// A progress bar (PROGRESS_CLASS). Value stays within Min..Max.
class ProgressBar : public Control {
public:
    double Min() const { return min_; }
    double Max() const { return max_; }
    // A range with Min not below Max is refused, as VB refuses it.
    void Min(double wert);
    void Max(double wert);
    double Value() const { return value_; }
    void Value(double wert);
    int Scrolling() const { return scrolling_; }
    void Scrolling(int art);

protected:
    Fensterart Art() const override;
    void NachErstellen() override;

private:
    void Anwenden();

    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
    int scrolling_ = ccScrollingStandard;
};

}  // namespace kit
