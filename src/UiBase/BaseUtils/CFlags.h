#pragma once

// A set of bit flags of the enumeration E. Unlike QFlags it converts from a
// plain int, so callers may pass 0 or a flag word they stored as an int.

namespace Wg {

template<typename E> class CFlags
{
public:
    constexpr CFlags() noexcept = default;
    constexpr CFlags(E eFlag) noexcept
        : m_nBits(static_cast<int>(eFlag))
    {
    }
    constexpr CFlags(int nBits) noexcept
        : m_nBits(nBits)
    {
    }

    constexpr bool testFlag(E eFlag) const noexcept
    {
        return static_cast<int>(eFlag) != 0
            && (m_nBits & static_cast<int>(eFlag)) == static_cast<int>(eFlag);
    }
    constexpr CFlags setFlag(E eFlag, bool bOn = true) const noexcept
    {
        return bOn ? CFlags(m_nBits | static_cast<int>(eFlag))
                   : CFlags(m_nBits & ~static_cast<int>(eFlag));
    }
    constexpr int toInt() const noexcept { return m_nBits; }
    constexpr bool isEmpty() const noexcept { return m_nBits == 0; }

    constexpr CFlags operator|(CFlags other) const noexcept
    {
        return CFlags(m_nBits | other.m_nBits);
    }
    constexpr CFlags operator&(CFlags other) const noexcept
    {
        return CFlags(m_nBits & other.m_nBits);
    }
    CFlags &operator|=(CFlags other) noexcept
    {
        m_nBits |= other.m_nBits;
        return *this;
    }
    CFlags &operator&=(CFlags other) noexcept
    {
        m_nBits &= other.m_nBits;
        return *this;
    }
    constexpr bool operator==(CFlags other) const noexcept { return m_nBits == other.m_nBits; }
    constexpr bool operator!=(CFlags other) const noexcept { return m_nBits != other.m_nBits; }

private:
    int m_nBits = 0;
};

} // namespace Wg
