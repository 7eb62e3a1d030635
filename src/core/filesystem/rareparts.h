// Parts that few of many records have, kept apart behind one pointer: a run
// holds a million records, most without them.
#pragma once

#include <memory>

// Reads as a default T while nothing was made; a copy copies the parts.
template<typename T>
class RareParts
{
public:
    RareParts() = default;
    RareParts(T parts)
        : m_parts(std::make_unique<T>(std::move(parts)))
    { }
    RareParts(const RareParts &other)
        : m_parts(other.m_parts ? std::make_unique<T>(*other.m_parts) : nullptr)
    { }
    RareParts(RareParts &&) noexcept = default;
    RareParts &operator=(const RareParts &other)
    {
        if (this != &other)
            m_parts = other.m_parts ? std::make_unique<T>(*other.m_parts) : nullptr;
        return *this;
    }
    RareParts &operator=(RareParts &&) noexcept = default;

    explicit operator bool() const { return bool(m_parts); }
    const T &get() const { return m_parts ? *m_parts : none(); }
    const T *operator->() const { return &get(); }
    T &make()
    {
        if (!m_parts)
            m_parts = std::make_unique<T>();
        return *m_parts;
    }
    void reset() { m_parts.reset(); }

private:
    static const T &none()
    {
        static const T value;
        return value;
    }

    std::unique_ptr<T> m_parts;
};
