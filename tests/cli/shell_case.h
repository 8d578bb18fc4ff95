// Runs orvessa-cli as a user runs it, under a real shell: a closed standard input, a full output
// device or a memory cap cannot be given to a function call.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace orv::test {

// AddressSanitizer reserves far more address space than a memory limit leaves, so under it a
// limited program cannot start at all.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

struct ShellCase {
    const char* name;
    std::string setup;     // shell text run before the program, in the case's folder
    std::string command;   // what follows the program's name: arguments and redirections
    int status;
    const char* errText;   // part of standard error ("" for none expected)
    const char* outText;   // part of standard output
    bool noOutput = false; // nothing at all on standard output: refused before solving
};

// Runs the case in `folder` (the program's path is ORVESSA_CLI_PATH) and checks its exit status,
// standard error and standard output. A case under a memory cap is left out under the sanitizers.
inline void runShellCase(const std::filesystem::path& folder, const ShellCase& c) {
    SCOPED_TRACE(c.name);
    if (kSanitized && c.setup.find("ulimit -v") != std::string::npos) return;
    const std::string script = "cd '" + folder.string() + "' && CLI='" ORVESSA_CLI_PATH "' && " +
                               (c.setup.empty() ? std::string() : c.setup + " && ") + "{ \"$CLI\" " + c.command +
                               "; } > stdout.txt 2> stderr.txt";
    std::string escaped;
    for (const char ch : script) {
        if (ch == '"' || ch == '\\' || ch == '$' || ch == '`') escaped += '\\';
        escaped += ch;
    }
    const int raw = std::system(("/bin/sh -c \"" + escaped + "\"").c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    std::ifstream outFile(folder / "stdout.txt"), errFile(folder / "stderr.txt");
    const std::string out((std::istreambuf_iterator<char>(outFile)), std::istreambuf_iterator<char>());
    const std::string err((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(WEXITSTATUS(raw), c.status) << err;
    EXPECT_NE(err.find(c.errText), std::string::npos) << err;
    if (*c.errText == '\0') {
        EXPECT_EQ(err, "");
    }
    EXPECT_NE(out.find(c.outText), std::string::npos) << out.substr(0, 300);
    if (c.noOutput) {
        EXPECT_EQ(out, "");
    }
}

}  // namespace orv::test
