#pragma once

// The written side of one province: its people, its description, what gold
// could be spent on there and how the investment paid off.
struct ProvinceText {
    const char* people; // null: the province keeps the default people name
    const char* description;
    const char* offer;
    const char* result;
};

// The texts of the realm's 33 provinces and of the default record.
class ProvinceTexts {
public:
    ProvinceTexts() = delete;
    // The texts of a province 1-33, or null for any other id.
    static const ProvinceText* forProvince(int idNum);

    static const char* const DEFAULT_PEOPLE;
    static const char* const DEFAULT_DESCRIPTION;
    static const char* const DEFAULT_OFFER;
    static const char* const DEFAULT_RESULT;
};
