// A test body run in a child process of its own (a disk mounted in its own
// namespace, the rights of another user, a file-size limit), and what it
// said back through a pipe.
#pragma once

#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace vanto::testing {

// Runs body in a child process and returns what it said.
inline std::string saidByChild(const std::function<std::string()>& body) {
    int out[2];
    if (pipe(out) != 0) return "(no pipe)";
    const pid_t child = fork();
    if (child < 0) return "(no child)";
    if (child == 0) {
        close(out[0]);
        const std::string said = body();
        const ssize_t written = write(out[1], said.data(), said.size());
        _exit(written == ssize_t(said.size()) ? 0 : 1);
    }
    close(out[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(n));
    close(out[0]);
    waitpid(child, nullptr, 0);
    return said;
}

} // namespace vanto::testing
