#pragma once
// A process's CPU time (every thread's, user and system) and its resident
// memory, read from /proc, for the probes that watch the real game.
#include <cctype>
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

// Where a process's resident memory lies, in MB, from /proc/<pid>/smaps:
// the main heap, anonymous maps (other threads' arenas, large blocks,
// driver buffers), files mapped (libraries, fonts), and the rest (stacks).
struct MemoryMap {
    double heapMb = 0, anonMb = 0, filesMb = 0, otherMb = 0;
    int anonMaps = 0, largeAnonMaps = 0; // large: over 1 MB resident
};

inline MemoryMap memoryMap(const std::string& process) {
    MemoryMap m;
    std::ifstream smaps("/proc/" + process + "/smaps");
    enum class Kind { Heap, Anon, File, Other } kind = Kind::Other;
    for (std::string line; std::getline(smaps, line);) {
        if (line.empty()) continue;
        // A mapping's header: "start-end perms offset dev inode [path]".
        if (const auto dash = line.find('-');
            dash != std::string::npos && dash < 17 && std::isxdigit(static_cast<unsigned char>(line[0]))) {
            std::istringstream head(line);
            std::string range, perms, offset, dev, inode, path;
            head >> range >> perms >> offset >> dev >> inode;
            std::getline(head >> std::ws, path);
            kind = path == "[heap]"                 ? Kind::Heap
                   : path.empty()                   ? Kind::Anon
                   : path[0] == '/' && inode != "0" ? Kind::File
                                                    : Kind::Other;
            if (kind == Kind::Anon) ++m.anonMaps;
            continue;
        }
        if (line.rfind("Rss:", 0) != 0) continue;
        const double mb = std::stod(line.substr(4)) / 1024;
        switch (kind) {
        case Kind::Heap:
            m.heapMb += mb;
            break;
        case Kind::Anon:
            m.anonMb += mb;
            if (mb > 1) ++m.largeAnonMaps;
            break;
        case Kind::File:
            m.filesMb += mb;
            break;
        case Kind::Other:
            m.otherMb += mb;
            break;
        }
    }
    return m;
}

} // namespace probe
