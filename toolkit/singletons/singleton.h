// SPDX-License-Identifier: MIT
#pragma once

namespace toolkit {

/// A plain (non-component) service: made by T's parameterless constructor on first use, lives
/// until the process ends. T derives as `class SaveGameManager : public Singleton<SaveGameManager>`.
template <class T>
class Singleton {
  public:
    static T& instance() {
        static T the;
        return the;
    }
    static T& I() { return instance(); }

  protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

}  // namespace toolkit
