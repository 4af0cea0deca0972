/*
 * Turns the command line into a DemoOptions value, argument by argument. The first unusable
 * argument ends parsing with an exception; when an option is repeated, the later value replaces
 * the earlier one.
 */
#include "DemoOptions.h"

#include "NumberText.h"

#include <stdexcept>

namespace Velunar::Demo {

DemoOptions DemoOptions::parse(const std::vector<std::string>& arguments)
{
    DemoOptions options;
    for (const std::string& argument : arguments) {
        // Splits at the first "=" only, so "--log=a=b" gives the name "--log" and the value "a=b".
        // Without "=", the name is the whole argument.
        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : argument.substr(equals + 1);
        const bool hasValue = equals != std::string::npos;

        // A flag takes no value: "--https=" has an empty one and is refused.
        if (name == "--https" && !hasValue) {
            options.https = true;
        } else if (name == "--hang" && !hasValue) {
            options.startMode.hang = true;
        } else if (name == "--port" && hasValue) {
            const auto port = parseIntInRange(value, 0, 65535);
            if (!port) {
                throw std::invalid_argument("not a port: " + argument);
            }
            options.port = *port;
        } else if (name == "--cert-out" && !value.empty()) {
            options.certOut = value;
        } else if (name == "--ready-file" && !value.empty()) {
            options.readyFile = value;
        } else if (name == "--log" && !value.empty()) {
            options.logFile = value;
        } else if (name == "--status" || name == "--slow") {
            // Without its dashes the name is one that PageMode knows: "--status=503" becomes
            // set("status", "503").
            if (!options.startMode.set(name.substr(2), value)) {
                throw std::invalid_argument("out of range: " + argument);
            }
        } else {
            throw std::invalid_argument("cannot use the argument " + argument);
        }
    }
    return options;
}

}
