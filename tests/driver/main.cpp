// The driver on standard input and output: one command a line, one line of JSON in reply.
// docs/driver.md describes it.

#include <rapidjson/writer.h>

#include <iostream>
#include <sstream>

#include "driver/Driver.h"
#include "engine/Arguments.h"

namespace mirabun {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The words of one command. What does not fit is thrown as the reply's error.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // Reads up to the first character that does not fit the type. For an int, "1.5" gives 1 and
    // leaves ".5", which a later finish() refuses as too many values.
    template <class T>
    T next() {
        T value;
        if (!(stream_ >> value)) {
            throw std::invalid_argument("a value is missing or malformed");
        }
        return value;
    }
    // Reads an optional value that must end the line: "down 10 20" leaves the finger at 0, "down
    // 10 20 1" makes it 1, and anything further throws.
    int last(int otherwise) {
        const int value = atEnd() ? otherwise : next<int>();
        finish();
        return value;
    }
    // Takes everything up to the end of the line, so a file name may contain spaces. With nothing
    // left it returns an empty text and does not throw.
    std::string rest() {
        std::string text;
        std::getline(stream_ >> std::ws, text);
        return text;
    }
    void finish() {
        if (!atEnd()) {
            throw std::invalid_argument("too many values");
        }
    }

private:
    // Skips blanks first, so trailing spaces do not count as another value.
    bool atEnd() { return (stream_ >> std::ws).eof(); }

    std::istringstream stream_;
};

void require(bool condition, const char* complaint) {
    if (!condition) {
        throw std::invalid_argument(complaint);
    }
}

// Values are read and checked before the driver is called, so a malformed touch, wait or open
// throws without having moved the driver.
void carryOut(Driver& driver, const std::string& command, Words& words) {
    static const std::map<std::string, void (Driver::*)(Vec2, int)> kTouches{
        {"down", &Driver::down}, {"move", &Driver::move}, {"up", &Driver::up}};
    static const std::map<std::string, void (Driver::*)()> kPlain{
        {"cancel", &Driver::cancel},
        {"back", &Driver::back},
        {"background", &Driver::background},
        {"foreground", &Driver::foreground}};
    if (kTouches.contains(command)) {
        // Braces fix the order of evaluation from left to right, so x is read before y. Function
        // arguments in parentheses would not promise that.
        const Vec2 point{words.next<double>(), words.next<double>()};
        (driver.*kTouches.at(command))(point, words.last(0));
    } else if (kPlain.contains(command)) {
        words.finish();
        (driver.*kPlain.at(command))();
    } else if (command == "wait") {
        const auto seconds = words.next<double>();
        words.finish();
        require(seconds >= 0, "time does not run backwards");
        driver.wait(seconds);
    } else if (command == "open") {
        const auto sceneClass = words.next<std::string>();
        require(driver.open(sceneClass, words.last(0)), "no such scene");
    } else if (command == "shot") {
        require(driver.screenshot().save(words.rest()), "cannot write the file");
    } else {
        // The nodes themselves are written by answer(); here the command only has to pass as
        // known.
        require(command == "nodes", "unknown command");
    }
}

// The length is passed along, so a null character inside the text does not cut it short.
void write(Writer& out, const std::string& text) {
    out.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}
void write(Writer& out, double number) {
    out.Double(number);
}
void write(Writer& out, int number) {
    out.Int(number);
}
void write(Writer& out, bool flag) {
    out.Bool(flag);
}
// The vector template below calls these for its items. They must be declared before it, because
// lookup by argument type does not search an unnamed namespace.
void write(Writer& out, const Event& event);
void write(Writer& out, const NodeInfo& node);

template <class T>
void write(Writer& out, const std::vector<T>& items) {
    out.StartArray();
    for (const T& item : items) {
        write(out, item);
    }
    out.EndArray();
}

template <class T>
void write(Writer& out, const char* name, const T& value) {
    out.Key(name);
    write(out, value);
}

// The names written here and for a node are the reply's format, which a reader of the output
// depends on.
void write(Writer& out, const Event& event) {
    out.StartObject();
    write(out, "time", event.time);
    write(out, "kind", event.kind);
    write(out, "name", event.name);
    write(out, "loop", event.loop);
    write(out, "args", event.args);
    out.EndObject();
}

// Only part of NodeInfo goes out: `drawn` and `toWorld`, which Pointing uses, are left out.
void write(Writer& out, const NodeInfo& node) {
    out.StartObject();
    write(out, "picture", node.picture);
    write(out, "box", std::vector{node.box.x, node.box.y, node.box.width, node.box.height});
    write(out, "shown", node.shown);
    write(out, "opacity", node.opacity);
    write(out, "tag", node.tag);
    write(out, "rotation", node.rotation);
    write(out, "text", node.text);
    out.EndObject();
}

// Makes one JSON object for one line. A refused command, an empty line included, adds "error" but
// still reports time, scene, input and events. Exceptions other than invalid_argument pass through
// to main() and end the run.
std::string answer(Driver& driver, const std::string& line) {
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    // Further decimals are cut off, not rounded: 0.1234567 is written as 0.123456.
    out.SetMaxDecimalPlaces(6);
    out.StartObject();
    try {
        Words words(line);
        const auto command = words.next<std::string>();
        carryOut(driver, command, words);
        // Reached only if carryOut() did not throw, so a reply holds either nodes or an error.
        if (command == "nodes") {
            write(out, "nodes", driver.nodes());
        }
    } catch (const std::invalid_argument& error) {
        // The conversion to a string is needed: a bare const char* would choose the bool overload
        // and write true.
        write(out, "error", std::string(error.what()));
    }
    write(out, "time", driver.time());
    write(out, "scene", driver.scene());
    write(out, "input", driver.input());
    write(out, "events", driver.events());
    out.EndObject();
    // Comes after the events are written, so each is reported once, in the reply to the command
    // during which it happened.
    driver.forgetEvents();
    return buffer.GetString();
}

DriverOptions optionsFrom(const Arguments& arguments) {
    // A default set of options supplies the size and seed for arguments that are not given.
    const DriverOptions usual;
    return {.size = arguments.size("--size", usual.size),
            .data = arguments.folder("--data"),
            .seed = arguments.number("--seed", usual.seed),
            .draw = arguments.has("--draw"),
            .feeds = arguments.text("--feeds"),
            .http = {.trustedCertificates = arguments.text("--ca")}};
}

}  // namespace
}  // namespace mirabun

int main(int count, char** words) {
    using namespace mirabun;
    try {
        // The first list holds the switch that stands alone, the second the options that take a
        // value.
        Driver driver(optionsFrom(
            {count, words, {"--draw"}, {"--size", "--data", "--seed", "--feeds", "--ca"}}));
        // The driver lives across all lines, so each command continues from the state that the
        // last one left. The end of the input ends the run with 0.
        for (std::string line; std::getline(std::cin, line);) {
            // endl flushes, so a program that waits for the reply before sending its next command
            // is not left hanging.
            std::cout << answer(driver, line) << std::endl;
        }
        return 0;
    } catch (const std::exception& error) {
        // Errors that end the run go to the error stream, which keeps standard output to JSON
        // lines.
        std::cerr << "mirabun-drive: " << error.what() << '\n';
        return 1;
    }
}
