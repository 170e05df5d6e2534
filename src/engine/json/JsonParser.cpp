#include "engine/json/JsonValue.h"

#include <nlohmann/json.hpp>

namespace {

// Far beyond any record, and small enough that hostile text can exhaust neither the stack nor the linear lookups.
constexpr std::size_t MaxDepth = 64;
constexpr std::size_t MaxMembers = 2000;

/// Builds a JsonValue from the parser's callbacks.
class DocumentBuilder final : public nlohmann::json::json_sax_t {
public:
    explicit DocumentBuilder(std::size_t maxValues) : _valuesLeft(maxValues) {}

    JsonValue document;

    bool null() override { return AddScalar({}); }
    bool boolean(bool flag) override { return AddScalar({flag}); }
    bool number_integer(std::int64_t number) override { return AddScalar({number}); }
    bool number_float(double number, const std::string&) override { return AddScalar({number}); }
    bool string(std::string& text) override { return AddScalar({QString::fromStdString(text)}); }
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return Open({JsonValue::Array{}}); }
    bool start_object(std::size_t) override { return Open({JsonValue::Object{}}); }
    bool end_array() override { return Close(); }
    bool end_object() override { return Close(); }

    bool number_unsigned(std::uint64_t number) override
    {
        if (std::in_range<std::int64_t>(number))
            return AddScalar({static_cast<std::int64_t>(number)});
        return AddScalar({static_cast<double>(number)});
    }

    bool key(std::string& name) override
    {
        auto& object = std::get<JsonValue::Object>(_open.back().value);
        if (object.size() == MaxMembers)
            throw JsonError("an object has too many members");
        object.push_back({std::move(name), {}});
        return true;
    }

    /// Names the place only: the parser's own message quotes the text, which may be private.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        throw JsonError(QString("not JSON at byte %1").arg(position));
    }

private:
    bool AddScalar(JsonValue&& json)
    {
        CountValue();
        return Add(std::move(json));
    }

    bool Add(JsonValue&& json)
    {
        if (_open.empty())
            document = std::move(json);
        else if (auto* array = std::get_if<JsonValue::Array>(&_open.back().value))
            array->push_back(std::move(json));
        else
            std::get<JsonValue::Object>(_open.back().value).back().value = std::move(json);
        return true;
    }

    bool Open(JsonValue&& container)
    {
        if (_open.size() == MaxDepth)
            throw JsonError("nested too deeply");
        CountValue();
        _open.push_back(std::move(container));
        return true;
    }

    /// Each value is counted as it starts, before anything is allocated for it.
    void CountValue()
    {
        if (_valuesLeft == 0)
            throw JsonError("the document holds too many values");
        --_valuesLeft;
    }

    bool Close()
    {
        JsonValue finished = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<JsonValue> _open;
    std::size_t _valuesLeft;
};

} // namespace

JsonValue JsonValue::Parse(const QByteArray& utf8, std::size_t maxValues)
{
    DocumentBuilder builder(maxValues);
    nlohmann::json::sax_parse(utf8.begin(), utf8.end(), &builder);
    return std::move(builder.document);
}

JsonValue JsonValue::Parse(std::istream& utf8, std::size_t maxValues)
{
    DocumentBuilder builder(maxValues);
    nlohmann::json::sax_parse(utf8, &builder);
    return std::move(builder.document);
}
