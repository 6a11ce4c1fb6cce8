#pragma once

#include "results/FinishFetch.h"

#include "common/PathText.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace flokk::testing {

// The records read back by a job on a day, fetched for the test farm as the window fetches
// them: the upload written and the fetch archived in the folder.
inline void ArchiveAFetch(const std::filesystem::path& folder, JobKind jobKind,
                          std::array<unsigned, 3> date, const std::string& records) {
    std::ofstream(folder / "Resultat.Txt", std::ios::binary) << records;
    FinishFetchRequest request;
    request.jobKind = jobKind;
    request.dataFolder = folder;
    request.farm.prodNr = "1234567890";
    request.farm.prodNr8 = "23456789";
    request.farm.dyhold = "1234567";
    request.farm.thisYear = static_cast<int>(date[0]);
    request.uploadFolder = PathText(folder);
    request.now = {static_cast<int>(date[0]), date[1], date[2], 10, 0, 0, 0};
    ASSERT_GT(FinishFetch(request).uploaded, 0u);
}

} // namespace flokk::testing
