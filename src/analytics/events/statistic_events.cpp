/*
 * Turns an event into the form body for the statistics server. The Boost.Describe macros list each
 * struct's public fields at compile time; AddFields walks that list, puts the fields into a
 * PostBody and then climbs to the described parent, until it reaches FirstCommonFields, which
 * names none. Each GetPostData hands its own object to BodyOf, which runs the walk and takes the
 * finished text. The order within a macro is therefore the order on the form.
 */
#include "analytics/events/statistic_events.hpp"

#include <type_traits>

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "analytics/events/post_body.hpp"
#include "analytics/events/statistic_utils.hpp"

namespace moraine {

// The empty parent list ends the climb of AddFields. BaseStatisticEvent holds no fields and has no
// description, so naming it here would make the walk ask for one. The macros stand in namespace
// moraine beside the structs because Boost.Describe finds a description through the namespace of
// its type.
BOOST_DESCRIBE_STRUCT(FirstCommonFields, (),
                      (server_time, server_date, client_time, client_time_local, user_id, device_id,
                       install_client_time, install_client_date, install_version, install_soft_update,
                       app_version, soft_update, session_key, session_counter, session_duration, tsi, day,
                       game_tsi, event_index, group, group_0, group_1, group_2, group_3, group_4, group_5,
                       temp_int1, temp_int2, temp_int3, temp_str1, temp_str2, temp_str3, app_id))
BOOST_DESCRIBE_STRUCT(ActionCommonFields, (FirstCommonFields),
                      (int1, int2, int3, int4, int5, int6, int7, int8, int9, int10, int11, int12, str1, str2,
                       str3, str4, str5, str6, str7, str8, str9, str10, str11, str12))
BOOST_DESCRIBE_STRUCT(GraphicsSupportFields, (FirstCommonFields),
                      (supported_render_target_count, supports_2d_array_textures,
                       supports_32bits_index_buffer, supports_3d_render_textures, supports_3d_textures,
                       supports_async_compute, supports_async_gpu_readback, supports_audio,
                       supports_compute_shaders, supports_cubemap_array_textures, supports_graphics_fence,
                       supports_hardware_quad_topology, supports_instancing, supports_location_service,
                       supports_mip_streaming, supports_motion_vectors, supports_multisample_auto_resolve,
                       supports_multisampled_textures, supports_raw_shadow_depth_sampling,
                       supports_separated_render_targets_blend, supports_set_constant_buffer,
                       supports_shadows, supports_sparse_textures, supports_texture_wrap_mirror_once,
                       uses_reversed_z_buffer, available_memory))
BOOST_DESCRIBE_STRUCT(StatisticEventActions, (ActionCommonFields),
                      (name1, name2, name3, action, uuid1, uuid2, uuid3))
BOOST_DESCRIBE_STRUCT(StatisticEventEnter, (FirstCommonFields), (enter_number, loading_duration))
BOOST_DESCRIBE_STRUCT(StatisticEventError, (FirstCommonFields),
                      (error_stack, os_version, error_condition, str1, str2, str3))
BOOST_DESCRIBE_STRUCT(StatisticEventLoading, (FirstCommonFields), (mode))
BOOST_DESCRIBE_STRUCT(StatisticEventOnline, (FirstCommonFields), (is_internet))
BOOST_DESCRIBE_STRUCT(StatisticEventInstall, (FirstCommonFields), ())
BOOST_DESCRIBE_STRUCT(StatisticEventCapabilities, (GraphicsSupportFields),
                      (device_model, device_type, operating_system, system_memory_size, battery_level,
                       battery_status, resolution_width, resolution_height, copy_texture_support, device_name,
                       device_unique_identifier, graphics_device_id, graphics_device_name,
                       graphics_device_type, graphics_device_vendor, graphics_device_vendor_id,
                       graphics_device_version, graphics_memory_size, graphics_multi_threaded,
                       graphics_shader_level, graphics_uv_starts_at_top,
                       has_dynamic_uniform_array_indexing_in_fragment_shaders,
                       has_hidden_surface_removal_on_gpu, has_mip_max_level, max_cubemap_size,
                       max_texture_size, min_constant_buffer_offset_alignment, npot_support,
                       operating_system_family, processor_count, processor_frequency, processor_type))
BOOST_DESCRIBE_STRUCT(StatisticEventReward, (FirstCommonFields), (source1, source2, entity, value))
BOOST_DESCRIBE_STRUCT(StatisticEventRealPurchase, (FirstCommonFields),
                      (goods_id, internal_id, value, currency, received_cash, statistic_price))
BOOST_DESCRIBE_STRUCT(StatisticEventAppsFlyer, (FirstCommonFields),
                      (af_status, af_channel, campaign, adset, adgroup, ad, campaign_id, adset_id, adgroup_id,
                       ad_id, media_source, af_siteid, agency, http_referrer, af_cpi, costs_cents_USD,
                       orig_cost, click_time, install_time, is_first_launch, is_fb,
                       is_mobile_data_terms_signed, is_paid, match_type, retargeting_conversion_type,
                       sendCount))
BOOST_DESCRIBE_STRUCT(StatisticEventAdjustAttribution, (FirstCommonFields),
                      (trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, adid,
                       platformId, sendCount))
BOOST_DESCRIBE_STRUCT(StatisticEventDeleteUser, (FirstCommonFields), ())
BOOST_DESCRIBE_STRUCT(StatisticEventLog, (ActionCommonFields), (name, action))

namespace {

// A class's own fields come first, then its parent's.
template <class Event>
void AddFields(PostBody& body, const Event& event) {
    using namespace boost::describe;
    // The list object carries no data; passing it lets the compiler deduce the descriptors.
    // mod_public without mod_inherited yields a struct's own fields alone, and adding that flag
    // would send the parents' fields twice. The fold runs from left to right, and each field's
    // type picks the Add overload.
    [&]<template <class...> class List, class... Member>(List<Member...>) {
        (body.Add(Member::name, event.*Member::pointer), ...);
    }(describe_members<Event, mod_public>{});
    // The event binds to a reference of its parent type, so the same function can walk the
    // parent's list. Without parents the fold is empty and the recursion ends. An enter event thus
    // gives enter_number=2&loading_duration=900&server_time=0 and so on up to app_id.
    [&]<template <class...> class List, class... Parent>(List<Parent...>) {
        (AddFields<typename Parent::type>(body, event), ...);
    }(describe_bases<Event, mod_public>{});
}

template <class Event>
std::string BodyOf(const Event& event, PostBody::Filter filter = nullptr) {
    PostBody body(filter);
    AddFields(body, event);
    // Text can be called on an rvalue only, because it moves the buffer out; the body is spent
    // after this.
    return std::move(body).Text();
}

// The order of the steps shows in the result. In "a#/b,c" the comma becomes a dot and "#" goes,
// which leaves "a/b.c"; the slash now follows a letter and stays. With the slash step first, "#/"
// would go as a pair and give "ab.c".
std::string CleanDeviceText(std::string text) {
    text = StatisticUtils::ConvertStringToValidString(std::move(text));
    std::erase(text, '#');
    return StatisticUtils::RemoveSymbolsBeforeSlashes(text);
}

}  // namespace

// Repeated in every concrete struct, since BodyOf works on the static type of *this: in a shared
// parent it would see only the fields from that parent upwards.
std::string StatisticEventActions::GetPostData() const {
    return BodyOf(*this);
}

std::string StatisticEventEnter::GetPostData() const {
    return BodyOf(*this);
}

std::string StatisticEventError::GetPostData() const {
    return BodyOf(*this);
}

std::string StatisticEventLoading::GetPostData() const {
    return BodyOf(*this);
}

std::string StatisticEventOnline::GetPostData() const {
    return BodyOf(*this);
}

std::string StatisticEventInstall::GetPostData() const {
    return BodyOf(*this);
}

std::string StatisticEventCapabilities::GetPostData() const {
    // One filter serves the whole walk, so inherited texts such as user_id and session_key are
    // cleaned as well. Numbers skip it, battery_level included.
    return BodyOf(*this, &CleanDeviceText);
}

std::string StatisticEventReward::GetPostData() const {
    return BodyOf(*this);
}

std::string StatisticEventRealPurchase::GetPostData() const {
    return BodyOf(*this);
}

std::string StatisticEventAppsFlyer::GetPostData() const {
    return BodyOf(*this);
}

std::string StatisticEventAdjustAttribution::GetPostData() const {
    return BodyOf(*this);
}

std::string StatisticEventDeleteUser::GetPostData() const {
    return BodyOf(*this);
}

std::string StatisticEventLog::GetPostData() const {
    return BodyOf(*this);
}

}  // namespace moraine
