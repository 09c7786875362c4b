// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/singletons/singleton_mono.h"

namespace toolkit {

/// SingletonMono on a UI component base: `class X : public SingletonUI<X, BaseUIComp>`. The
/// base defaults to engine::Component so that the toolkit needs no UI module to build.
template <class T, class UIBase = engine::Component>
using SingletonUI = SingletonMonoOn<T, UIBase>;

}  // namespace toolkit
