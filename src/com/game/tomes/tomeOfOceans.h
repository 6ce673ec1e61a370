#pragma once

#include <memory>
#include <vector>

class SeaObject;

// The world-map builder of the running game. For now it holds the map's records.
class tomeOfOceans {
public:
    // The 34 province records by province id; slot 0 is a default record never shown.
    std::vector<std::shared_ptr<SeaObject>> islands;
};
