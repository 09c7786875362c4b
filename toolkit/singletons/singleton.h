// SPDX-License-Identifier: MIT
#pragma once

namespace toolkit {

/// A plain object with one instance, made by T's default constructor on first use and kept
/// until the process ends.
template <class T>
class Singleton {
public:
    static T& instance() {
        static T one;
        return one;
    }
    static T& I() { return instance(); }

protected:
    Singleton() = default;
};

}  // namespace toolkit
