#pragma once

#include <jni.h>

#include "engine/Host.h"

namespace mirabun {

// Carries the game's requests to static Java methods. It may be used on any Java thread.
class JavaHost final : public Host {
public:
    explicit JavaHost(JavaVM& machine) : machine_(machine) {}

    bool callStatic(const HostCall& call) override;
    void openUrl(const std::string& url) override;
    void showMessage(const std::string& message, const std::string& title) override;
    void log(LogLevel level, const std::string& line) override;

private:
    JavaVM& machine_;
};

std::string toText(JNIEnv& java, jstring text);

}  // namespace mirabun
