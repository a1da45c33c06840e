/*
 * Starts a program with its input and output on two pipes, exchanges lines with it and collects
 * its exit status. Closing the input is what tells the program that no more is coming. A process
 * id other than zero marks a program that has not been waited for yet.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "engine/platform/Platform.h"

namespace tarvek {

Process::Process(const std::vector<std::string>& command, const std::filesystem::path& errorFile) {
    // Writing to a program that has ended is for the test to notice, not to die of.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2];
    int fromChild[2];
    // O_CLOEXEC keeps the pipe ends from the child, except the two copied onto its standard
    // streams. If it inherited the writing end of its own input, it would never see that input
    // end.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const int failure = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    // The child has its own copies of these ends. With the writing end of the output still open
    // here, reading would never come to an end of file.
    close(toChild[0]);
    close(fromChild[1]);
    if (failure != 0) throw std::runtime_error("cannot start " + command[0]);
    input = fdopen(toChild[1], "w");
    output = fdopen(fromChild[0], "r");
}

Process::~Process() {
    if (id != 0) {
        // Killed before the wait, as a program that ignores the end of its input would keep Finish
        // waiting.
        Signal(SIGKILL);
        Finish();
    }
    std::fclose(output);
}

std::string Process::Built(const std::string& name) {
    return engine::Platform::ProgramFolder() / name;
}

void Process::WriteLine(const std::string& line) const {
    std::fprintf(input, "%s\n", line.c_str());
    // Without the flush the line could stay in the buffer while the test waits for an answer to
    // it.
    std::fflush(input);
}

std::string Process::ReadLine() const {
    std::string line;
    for (int c = std::fgetc(output); c != EOF && c != '\n'; c = std::fgetc(output)) line += static_cast<char>(c);
    return line;
}

void Process::Signal(int signal) const {
    // Given an id of 0, kill would signal the test's own process group.
    if (id != 0) kill(id, signal);
}

int Process::Finish() {
    std::fclose(input);
    int status = 0;
    // Clears the id, so that neither Signal nor the destructor acts on a process already waited
    // for.
    waitpid(std::exchange(id, 0), &status, 0);
    // An exit with 3 answers 3; an end by SIGKILL, which is 9, answers 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tarvek
