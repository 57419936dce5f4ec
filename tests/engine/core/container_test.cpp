/*
 * Services write each step of their lives into a shared trace, which shows the order in which the
 * container makes, initialises and destroys them. A second test reads the messages for
 * dependencies that cannot be met.
 */
#include "engine/core/container.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Trace = std::vector<std::string>;
// Early needs Late in its constructor, while Late takes Early lazily; only this lets two services
// refer to each other.
struct Early;

struct Late : IInitializable {
    Late(Trace& trace, Lazy<Early> early) : Steps(trace), Other(early) { Steps.push_back("made late"); }
    ~Late() override { Steps.push_back("ended late"); }
    void Initialize() override { Steps.push_back("late"); }
    Trace& Steps;
    Lazy<Early> Other;
};

struct Early : IInitializable {
    Early(Trace& trace, Late&) : Steps(trace) {}
    ~Early() override { Steps.push_back("ended early"); }
    void Initialize() override { Steps.push_back("early"); }
    Trace& Steps;
};

// Neither side is lazy here, so neither can be made first.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST(Container, RolesRunInBindingOrderAndServicesOutliveTheirUsers) {
    // Declared outside the block because the destructors still write to it when the container
    // ends.
    Trace trace;
    {
        Container container;
        container.BindInstance(trace);
        container.Bind<Early>().As<IInitializable>();
        container.Bind<Late>().As<IInitializable>();
        container.Start();
        EXPECT_EQ(&*container.Get<Late>().Other, &container.Get<Early>());
    }
    // Early is bound first, but making it requires Late. Initialize follows the bindings, and
    // destruction reverses construction.
    EXPECT_THAT(trace, testing::ElementsAre("made late", "early", "late", "ended early", "ended late"));
}

TEST(Container, NamesWhatIsMissingOrCircular) {
    using testing::HasSubstr;
    Container container;
    container.Bind<Hen>();
    const auto getHen = [&] { container.Get<Hen>(); };
    EXPECT_THAT(getHen, testing::ThrowsMessage<std::logic_error>(HasSubstr("Egg, needed by")));
    container.Bind<Egg>();
    EXPECT_THAT(getHen, testing::ThrowsMessage<std::logic_error>(HasSubstr("Circular")));
}

}  // namespace
}  // namespace engine
