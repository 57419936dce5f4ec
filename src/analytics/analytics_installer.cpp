/*
 * Registers the analytics classes with the engine container in two groups, one for the statistics
 * pipeline and one for the external services. Each line names a class and, where "As" follows, the
 * interfaces it is offered under. The order of the lines matters wherever two classes share an
 * interface, so moving a line can change when a class gets its turn.
 */
#include "analytics/analytics_installer.hpp"

#include "analytics/events/statistic_events_pool.hpp"
#include "analytics/external/apps_flyer_controller.hpp"
#include "analytics/external/facebook_controller.hpp"
#include "analytics/external/vibration_controller.hpp"
#include "analytics/sender/send_timer.hpp"
#include "analytics/sender/statistic_endpoint.hpp"
#include "analytics/statistic_actions_controller.hpp"
#include "analytics/statistic_capabilities_controller.hpp"
#include "analytics/statistic_controller.hpp"
#include "analytics/statistic_data_access.hpp"
#include "analytics/statistic_enter_controller.hpp"
#include "analytics/statistic_errors_controller.hpp"
#include "analytics/statistic_gdpr_controller.hpp"
#include "analytics/statistic_loading_controller.hpp"

namespace moraine {

void BindStatistics(engine::Container& container) {
    container.Bind<StatisticEndpoint>();
    container.Bind<SendTimer>().As<ISendTimer>();
    container.Bind<StatisticController>().As<IStatisticController>();
    // Bound through its two engine roles alone, so no statistics interface leads to this class.
    container.Bind<StatisticErrorsController>().As<engine::IInitializable, engine::IDisposable>();
    container.Bind<StatisticEventsPool>();
    container.Bind<StatisticActionsController>();
    container.Bind<StatisticLoadingController>();
    container.Bind<StatisticGDPRController>();
    container.Bind<StatisticDataAccess>();
    container.Bind<StatisticEnterController>();
    container.Bind<StatisticCapabilitiesController>();
}

void BindExternal(engine::Container& container) {
    // Stands before AppsFlyerController, which shares the IOnSystemModelLoaded role, so it is the
    // first of the two in that list.
    container.Bind<VibrationController>().As<IVibrationController, engine::ITickable, IOnSystemModelLoaded>();
    container.Bind<AppsFlyerController>().As<IAppsFlyerController, IOnSystemModelLoaded>();
    container.Bind<FacebookController>().As<IFacebookController>();
}

}  // namespace moraine
