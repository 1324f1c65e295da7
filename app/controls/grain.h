// A small, fast generator for the grain and noise of drawings made in code: seeded, so
// that a picture comes out the same on every run.
#pragma once

#include <QtGlobal>

class Grain
{
public:
    explicit Grain(quint32 seed)
        : m_state(seed ? seed : 1)
    { }
    double next() // in [0, 1)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state * (1.0 / 4294967296.0);
    }
    // The grain of a print or a screen: the sum of two draws, spread over (-1, 1) and most
    // often near 0.
    double grainValue() { return next() + next() - 1; }

private:
    quint32 m_state;
};
