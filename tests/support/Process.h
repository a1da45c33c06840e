#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvek {

// Another program, with pipes to its standard input and output. It is killed if it still runs when this goes.
class Process {
public:
    // Its standard error goes to `errorFile`.
    Process(const std::vector<std::string>& command, const std::filesystem::path& errorFile);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The path of one of our own programs.
    static std::string Built(const std::string& name);

    void WriteLine(const std::string& line) const;
    // Empty at the end of the output.
    std::string ReadLine() const;

    void Signal(int signal) const;
    // Ends its input and waits. Answers the exit code, or 128 plus the signal that ended it.
    int Finish();

private:
    pid_t id = 0;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
};

}  // namespace tarvek
