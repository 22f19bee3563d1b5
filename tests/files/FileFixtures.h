#pragma once

// What the tests of reading and saving files share on every system: a folder of their own, files made without the
// writer under test, and the tables of objects that stand at a path and of the reasons a save fails, which each
// system fills with its own cases (TextFilePosixTest.cpp, TextFileWindowsTest.cpp).

#include "engine/Strand.h"
#include "files/TextFile.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zelvor::fixtures {

namespace fs = std::filesystem;

class TemporaryFolder
{
public:
    TemporaryFolder() : m_path(fs::temp_directory_path() / ("zelvor-files-" + std::to_string(currentProcessId())))
    {
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TemporaryFolder()
    {
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_path);
    }
    const fs::path& path() const { return m_path; }
    fs::path operator/(const std::string& name) const { return m_path / name; }

    // The names in the folder, so that a test sees a temporary file left behind.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_path))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    fs::path m_path;
};

// Test files are made with the standard streams, so that a fault of the writer cannot hide in its own fixture.
inline bool writeFileBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

inline void put(const fs::path& file, const std::string& bytes)
{
    ASSERT_TRUE(writeFileBytes(file, bytes));
}

inline std::string contents(const fs::path& file)
{
    return readBytes(file, kCorpusFileMaxBytes).value_or("<unreadable>");
}

// Something other than a regular file at the path: a save and a read refuse it and leave it as it was.
struct ForeignCase
{
    std::string name;
    std::string kind;                               // the word the reason must use
    std::function<void(const fs::path&)> make;      // puts the object at the path
    std::function<bool(const fs::path&)> untouched; // still the same object afterwards
};

inline std::ostream& operator<<(std::ostream& out, const ForeignCase& c)
{
    return out << c.name;
}

class ForeignTargetTest : public ::testing::TestWithParam<ForeignCase>
{};

// A save that fails, and the reason it must give.
struct FailureCase
{
    std::string name;
    std::function<fs::path(const TemporaryFolder&)> target;
    FileStatus status;
    std::string message;
    bool needsNonRoot = false; // the superuser may write anywhere
};

inline std::ostream& operator<<(std::ostream& out, const FailureCase& c)
{
    return out << c.name;
}

class SaveFailureTest : public ::testing::TestWithParam<FailureCase>
{};

// Whether this process may write whatever the permissions say (the superuser here); defined beside each system's
// cases.
bool bypassesPermissions();

} // namespace zelvor::fixtures
