// The main window's load progress bar.
#pragma once

namespace korva {

class ProgressService {
public:
    virtual ~ProgressService() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetRange(int maximum, int value) = 0;
    virtual int Maximum() const = 0;
    virtual int Value() const = 0;
    // One step, while the maximum is greater than the value.
    void Step() {
        if (Maximum() > Value()) SetRange(Maximum(), Value() + 1);
    }
};

// Keeps the numbers only; used where no window shows them.
class SilentProgress : public ProgressService {
public:
    void Show() override {}
    void Hide() override {}
    void SetRange(int maximum, int value) override {
        max_ = maximum;
        value_ = value;
    }
    int Maximum() const override { return max_; }
    int Value() const override { return value_; }

private:
    int max_ = 0;
    int value_ = 0;
};

}  // namespace korva
