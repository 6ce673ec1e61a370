#pragma once
// A process's CPU time (every thread's, user and system) and its resident
// memory, read from /proc, for the probes that watch the real game.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace probe {

struct ProcSample {
    double cpuMs = 0, rssMb = 0;
    bool ok = false;
};

// `process`: a pid, or "self".
inline ProcSample sampleProcess(const std::string& process) {
    ProcSample s;
    std::ifstream stat("/proc/" + process + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')'); // the name may hold spaces
    if (close == std::string::npos || close + 2 > text.size()) return s;
    std::istringstream rest(text.substr(close + 2));
    std::vector<std::string> fields;
    for (std::string f; rest >> f;)
        fields.push_back(f);
    // Counted from the state (field 3): utime is field 14, stime 15.
    if (fields.size() < 13) return s;
    const double tickMs = 1000.0 / double(sysconf(_SC_CLK_TCK));
    s.cpuMs = (std::stod(fields[11]) + std::stod(fields[12])) * tickMs;
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) s.rssMb = std::stod(line.substr(6)) / 1024;
    s.ok = true;
    return s;
}

} // namespace probe
