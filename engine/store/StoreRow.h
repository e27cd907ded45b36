#pragma once
/// One row of the `prefs` table as SQLite holds it: the declared type name and the value with its
/// storage class. The store keeps every row in memory in this form, so a row an outside tool wrote
/// with a value that does not fit its type is kept (and written back) exactly as found.
#include <cstdint>
#include <map>
#include <string>

namespace engine {

struct StoreRow {
    enum class Kind { Null, Integer, Real, Text, Blob };

    std::string type;  // "int", "float", "string", or whatever a tool wrote
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string bytes;  // text or blob

    static StoreRow Int(int value) { return {"int", Kind::Integer, value, 0.0, {}}; }
    static StoreRow Float(double value) { return {"float", Kind::Real, 0, value, {}}; }
    static StoreRow String(std::string value) { return {"string", Kind::Text, 0, 0.0, std::move(value)}; }
};

using StoreRows = std::map<std::string, StoreRow>;

}  // namespace engine
