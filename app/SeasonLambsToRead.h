#pragma once

#include "season/DeliveryList.h"

#include <functional>
#include <memory>
#include <vector>

// The season's lambs for the delivery and pay tabs, shared by both: given as read, or read from
// the archive the first time a tab asks, so that the season's window opens without them.
class SeasonLambsToRead {
  public:
    using Reader = std::function<std::vector<flokk::SeasonLamb>()>;

    SeasonLambsToRead() : SeasonLambsToRead(std::vector<flokk::SeasonLamb>{}) {}
    // Lambs in hand are read already; not explicit, so that a list of lambs can be given as is.
    SeasonLambsToRead(std::vector<flokk::SeasonLamb> lambs) : m_shared(std::make_shared<Shared>()) {
        m_shared->lambs = std::move(lambs);
        m_shared->read = true;
    }
    explicit SeasonLambsToRead(Reader reader) : m_shared(std::make_shared<Shared>()) {
        m_shared->reader = std::move(reader);
    }

    bool read() const { return m_shared->read; }
    const std::vector<flokk::SeasonLamb>& lambs() const {
        if (!m_shared->read) {
            m_shared->lambs = m_shared->reader();
            m_shared->reader = nullptr;
            m_shared->read = true;
        }
        return m_shared->lambs;
    }

  private:
    struct Shared {
        std::vector<flokk::SeasonLamb> lambs;
        Reader reader;
        bool read = false;
    };
    std::shared_ptr<Shared> m_shared;
};
