/*
 * Builds Java objects out of C++ lambdas, so that code written against the Java bridge runs
 * without Android. An object is a type name with a table of methods, which return values fixed
 * when the object was made; only getSystemService chooses its answer by its argument. Classes are
 * picked by name, and a name not listed here throws JavaError.
 */
#include "engine/platform/stand_ins.hpp"

#include "engine/platform/platform.hpp"

namespace engine {
namespace {

constexpr const char* AttributionPlugin = "com.brightfen.appsflyer.AppsFlyer";
constexpr std::int64_t BlockSize = 4096;

// The value is captured when the method table is built, so later calls return copies of it
// whatever their arguments.
JavaProxy::Method Returning(JavaValue value) {
    return [value = std::move(value)](const JavaArguments&) { return value; };
}

JavaProxy::Methods DoingNothing(std::initializer_list<const char*> names) {
    JavaProxy::Methods methods;
    for (const char* name : names) {
        methods.emplace(name, Returning({}));
    }
    return methods;
}

}  // namespace

JavaRef StandInJavaBridge::CurrentActivity() {
    const JavaRef context = MakeObject(
        "android.content.Context", {{"getFilesDir", Returning(MakeFile(_platform.FilesPath().string()))}});
    // The lambda holds the bridge itself, so the bridge must outlive every activity object it
    // hands out.
    const auto getSystemService = [this](const JavaArguments& arguments) {
        return JavaCast<std::string>(arguments.at(0)) == "vibrator" ? JavaValue(MakeVibrator()) : JavaValue();
    };
    return MakeObject("android.app.Activity", {{"getApplicationContext", Returning(context)},
                                               {"getSystemService", getSystemService}});
}

JavaRef StandInJavaBridge::Class(const std::string& className) {
    if (className == "android.os.Environment") {
        return MakeObject(className,
                          {{"getDataDirectory", Returning(MakeFile(_platform.DataPath().string()))}});
    }
    if (className == "android.os.VibrationEffect") {
        const auto effect = Returning(MakeObject(className, {}));
        return MakeObject(
            className, {{"createPredefined", effect}, {"createOneShot", effect}, {"createWaveform", effect}});
    }
    if (className == "com.vq.utility.api") {
        return MakeObject(className, DoingNothing({"instance"}));
    }
    if (className == AttributionPlugin) {
        return MakeObject(className, DoingNothing({"receiveHostActivity"}));
    }
    throw JavaError("No Java class " + className);
}

JavaRef StandInJavaBridge::New(const std::string& className, const JavaArguments&) {
    if (className == "android.os.StatFs") {
        // Free space is measured as the object is made, so a fresh figure needs a new object. With
        // a whole number of bytes the division rounds down: 10,000 bytes give 2 blocks, which is
        // 8192 bytes.
        return MakeObject(className,
                          {{"getAvailableBlocksLong", Returning(_platform.FreeDiskBytes() / BlockSize)},
                           {"getBlockSizeLong", Returning(BlockSize)}});
    }
    if (className == AttributionPlugin) {
        return MakeObject(className, DoingNothing({"receiveHostActivity", "Init", "SetIsDebug",
                                                   "SetCustomerUserID", "WaitForCustomerUserId",
                                                   "SetCustomerUserAndLogSession", "Start", "SendEvent"}));
    }
    throw JavaError("No Java class " + className);
}

JavaRef StandInJavaBridge::MakeObject(std::string typeName, JavaProxy::Methods methods) {
    return std::make_shared<JavaProxy>(std::move(typeName), std::move(methods));
}

JavaRef StandInJavaBridge::MakeFile(const std::string& path) {
    return MakeObject("java.io.File",
                      {{"getAbsolutePath", Returning(path)}, {"getCanonicalPath", Returning(path)}});
}

JavaRef StandInJavaBridge::MakeVibrator() {
    JavaProxy::Methods methods = DoingNothing({"vibrate", "cancel"});
    // The flag is copied here. As getSystemService makes a new vibrator on each call, a change
    // shows only in vibrators asked for afterwards.
    methods.emplace("hasVibrator", Returning(HasVibrator));
    return MakeObject("android.os.Vibrator", std::move(methods));
}

void StandInSocialSdk::Init(std::function<void()> onComplete) {
    // Set before the callback runs, so that the callback already sees IsInitialized() as true.
    _initialized = true;
    if (onComplete) {
        onComplete();
    }
}

}  // namespace engine
