/*
 * Builds one request's JSON by hand, passing each text value through jsonQuoted so that quotes or
 * line breaks inside it can neither end a string early nor split the line.
 */
#include "RecordedRequest.h"

#include "JsonText.h"

namespace Velunar::Demo {

std::string RecordedRequest::toJson() const
{
    std::string json = "{\"method\":" + jsonQuoted(method) + ",\"path\":" + jsonQuoted(path)
        + ",\"query\":" + jsonQuoted(query) + ",\"headers\":{";
    for (size_t i = 0; i < headers.size(); ++i) {
        if (i > 0) {
            json += ',';
        }
        json += jsonQuoted(headers[i].first) + ':' + jsonQuoted(headers[i].second);
    }
    json += "},\"remote\":" + jsonQuoted(remoteAddress) + ",\"remotePort\":" + std::to_string(remotePort) + '}';
    return json;
}

}
