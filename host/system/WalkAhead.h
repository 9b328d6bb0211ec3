// Walks over every element of a large sketch, which no longer fits the caches: each object would be waited for in turn,
// and those a few steps ahead are fetched meanwhile.
#pragma once

#include <cstddef>

template <class Handles, class Visit>
void ForEachAhead(const Handles& handles, Visit visit) {
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < handles.size(); ++i) {
    if (i + kAhead < handles.size()) {
      __builtin_prefetch(handles[i + kAhead].Get());
      __builtin_prefetch(handles[i + kAhead].GetImpl());
    }
    visit(handles[i]);
  }
}
