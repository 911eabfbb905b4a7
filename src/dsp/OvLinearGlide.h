#pragma once

namespace ov::ovdsp
{

/** A value that moves linearly to a new target in a fixed number of steps;
    the caller decides what a step is (a sample, a call). With a length of
    0 a new target takes effect at once.
*/
template <typename T>
struct OvLinearGlide
{
    explicit OvLinearGlide (T initial) noexcept : current (initial), target (initial) {}

    void setLength (int steps) noexcept     { length = steps; }
    int getLength() const noexcept          { return length; }
    bool isGliding() const noexcept         { return count > 0; }

    T getTarget() const noexcept            { return target; }

    /** The value in use: the gliding value, or the target once there. */
    T getValue() const noexcept             { return count > 0 ? current : target; }

    void jumpTo (T value) noexcept
    {
        count = 0;
        current = target = value;
    }

    /** Starts a glide from the value in use; the same target again changes nothing. */
    void glideTo (T value) noexcept
    {
        if (value == target)
            return;

        if (length > 0)
        {
            target = value;
            count = length;
            step = (value - current) / (T) length;
        }
        else
        {
            jumpTo (value);
        }
    }

    /** Ends a running glide at its target. */
    void finish() noexcept                  { jumpTo (target); }

    /** Takes one step and returns the value for it. */
    T next() noexcept
    {
        if (count <= 0)
            return target;

        if (--count == 0)
            current = target;
        else
            current += step;

        return current;
    }

private:
    T current, target;
    int count = 0;
    T step = 0;
    int length = 0;
};

} // namespace ov::ovdsp
