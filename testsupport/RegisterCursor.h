#pragma once

// A walk through an animal list one animal at a time: first, next, the end, and the animal it
// stands on. The program takes the list whole; the reference import and the tests walk it so.

#include "register/Tdyra.h"

#include <algorithm>
#include <cstddef>

namespace flokk::testing {

class RegisterCursor {
  public:
    explicit RegisterCursor(Tdyra& list) : m_list(&list) {}

    void fyst() { m_index = 0; }
    void Neste() { ++m_index; }
    bool Eof() const { return m_index == m_list->DyrLi.size(); }
    // The animal at the cursor; past the end the last one; none in an empty list.
    TsauO* Sau() const {
        if (m_list->DyrLi.empty())
            return nullptr;
        return &m_list->DyrLi[std::min(m_index, m_list->DyrLi.size() - 1)];
    }
    std::size_t index() const { return m_index; }

  private:
    Tdyra* m_list;
    std::size_t m_index = 0;
};

} // namespace flokk::testing
