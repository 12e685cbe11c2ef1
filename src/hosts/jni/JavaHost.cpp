#include "hosts/jni/JavaHost.h"

namespace mirabun {
namespace {

// The class that runs the frames also shows what the engine has to say.
constexpr const char* kViewClass = "com/vantorel/mirabun/GameView";
constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
// Room for the local references of one call: its class, and four for each text handed over.
constexpr int kLocalReferences = 32;

// Whether the last call threw; the exception is dropped.
bool threw(JNIEnv& java) {
    const bool pending = java.ExceptionCheck();
    java.ExceptionClear();
    return pending;
}

// Through a byte array, since text from a feed need not be what NewStringUTF demands.
jobject toJava(JNIEnv& java, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = java.NewByteArray(length);
    java.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = java.FindClass("java/lang/String");
    jmethodID decode = java.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return java.NewObject(string, decode, bytes, java.NewStringUTF("UTF-8"));
}

bool invoke(JNIEnv& java, const HostCall& call) {
    jclass owner = java.FindClass(call.className.c_str());
    if (threw(java)) {
        return false;
    }
    jmethodID method = java.GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
    if (threw(java)) {
        return false;
    }
    std::vector<jvalue> arguments;
    for (const std::string& argument : call.arguments) {
        arguments.push_back({.l = toJava(java, argument)});
    }
    bool answer = false;
    if (call.signature.ends_with('Z')) {
        answer = java.CallStaticBooleanMethodA(owner, method, arguments.data());
    } else {
        java.CallStaticVoidMethodA(owner, method, arguments.data());
    }
    return !threw(java) && answer;
}

}  // namespace

bool JavaHost::callStatic(const HostCall& call) {
    JNIEnv* java = nullptr;
    if (machine_.GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6) != JNI_OK ||
        java->PushLocalFrame(kLocalReferences) != JNI_OK) {
        return false;
    }
    const bool answer = invoke(*java, call);
    java->PopLocalFrame(nullptr);
    return answer;
}

void JavaHost::openUrl(const std::string& url) {
    callStatic({kViewClass, "openUrl", kOneText, {url}});
}

void JavaHost::showMessage(const std::string& message, const std::string& title) {
    callStatic({kViewClass, "showMessage", kTwoTexts, {message, title}});
}

void JavaHost::log(LogLevel level, const std::string& line) {
    callStatic({kViewClass,
                level == LogLevel::Debug ? "logDebug" : "logWarning",
                kTwoTexts,
                {"main", line}});
}

std::string toText(JNIEnv& java, jstring text) {
    const char* letters = java.GetStringUTFChars(text, nullptr);
    const std::string result = letters;
    java.ReleaseStringUTFChars(text, letters);
    return result;
}

}  // namespace mirabun
