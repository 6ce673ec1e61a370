#pragma once

// The calendar table. Its start-up hook has nothing to build.
class tomeOfTime {
public:
    tomeOfTime() = delete;
    static void setupTome() {}
};
