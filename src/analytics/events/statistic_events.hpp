/*
 * Holds the records that are sent as statistics, one final struct for each kind of event. Three
 * shared parents supply the common part, the numbered slots and the graphics fields, and a
 * concrete struct adds its own on top. ServerName says what the server calls the event, while
 * GetPostData writes its own and the inherited fields as a form. Every field has a starting value,
 * so a newly built event sends defined values even for fields nobody set.
 */
#pragma once

#include <cstdint>
#include <string>

#include "analytics/events/base_statistic_event.hpp"
#include "analytics/events/statistic_vocabulary.hpp"

// Members carry the server's names. One is sent only when statistic_events.cpp describes it too.
namespace moraine {

// What every event ends with.
struct FirstCommonFields : BaseStatisticEvent {
    int server_time = 0;
    int server_date = 0;
    // This field, client_time_local and the two install_client_ fields are 64 bits wide, while
    // server_time and server_date are int. Copying one of the wide ones into a server field can
    // lose its upper bits.
    std::int64_t client_time = 0;
    std::int64_t client_time_local = 0;
    std::string user_id;
    std::string device_id;
    std::int64_t install_client_time = 0;
    std::int64_t install_client_date = 0;
    int install_version = 0;
    int install_soft_update = 0;
    int app_version = 0;
    int soft_update = 0;
    std::string session_key;
    int session_counter = 0;
    std::int64_t session_duration = 0;
    std::int64_t tsi = 0;
    int day = 0;
    std::int64_t game_tsi = 0;
    int event_index = 0;
    int group = 0;
    // Numbered from 0, unlike the temp_ fields and the action slots, which start at 1.
    int group_0 = 0;
    int group_1 = 0;
    int group_2 = 0;
    int group_3 = 0;
    int group_4 = 0;
    int group_5 = 0;
    int temp_int1 = 0;
    int temp_int2 = 0;
    int temp_int3 = 0;
    // A text left empty is still on the form, as temp_str1= with nothing behind the sign, because
    // PostBody leaves no field out.
    std::string temp_str1;
    std::string temp_str2;
    std::string temp_str3;
    // Described last in the topmost parent, so every form ends with it.
    std::string app_id;
};

// Slots whose meaning depends on the action.
struct ActionCommonFields : FirstCommonFields {
    // Both kinds of slot run from 1 to 12. All 24 go out with each event of this branch, the
    // unused numbers as 0 and the unused texts empty.
    int int1 = 0;
    int int2 = 0;
    int int3 = 0;
    int int4 = 0;
    int int5 = 0;
    int int6 = 0;
    int int7 = 0;
    int int8 = 0;
    int int9 = 0;
    int int10 = 0;
    int int11 = 0;
    int int12 = 0;
    std::string str1;
    std::string str2;
    std::string str3;
    std::string str4;
    std::string str5;
    std::string str6;
    std::string str7;
    std::string str8;
    std::string str9;
    std::string str10;
    std::string str11;
    std::string str12;
};

// The second half of the capabilities: a description holds at most 52 members.
struct GraphicsSupportFields : FirstCommonFields {
    // All 26 fields here are int and take the number overload of Add, so the text filter of the
    // capabilities event does not touch them.
    int supported_render_target_count = 0;
    int supports_2d_array_textures = 0;
    int supports_32bits_index_buffer = 0;
    int supports_3d_render_textures = 0;
    int supports_3d_textures = 0;
    int supports_async_compute = 0;
    int supports_async_gpu_readback = 0;
    int supports_audio = 0;
    int supports_compute_shaders = 0;
    int supports_cubemap_array_textures = 0;
    int supports_graphics_fence = 0;
    int supports_hardware_quad_topology = 0;
    int supports_instancing = 0;
    int supports_location_service = 0;
    int supports_mip_streaming = 0;
    int supports_motion_vectors = 0;
    int supports_multisample_auto_resolve = 0;
    int supports_multisampled_textures = 0;
    int supports_raw_shadow_depth_sampling = 0;
    int supports_separated_render_targets_blend = 0;
    int supports_set_constant_buffer = 0;
    int supports_shadows = 0;
    int supports_sparse_textures = 0;
    int supports_texture_wrap_mirror_once = 0;
    int uses_reversed_z_buffer = 0;
    int available_memory = 0;
};

// Adds 7 fields to the 24 slots and the 33 common ones, so its form has 64 in all.
struct StatisticEventActions final : ActionCommonFields {
    const char* ServerName() const override { return "actions"; }
    std::string GetPostData() const override;

    std::string name1;
    std::string name2;
    std::string name3;
    std::string action;
    // An id nobody sets goes out as DefaultGuid, unlike the other texts here, which start empty.
    std::string uuid1 = StatisticEventNullValues::DefaultGuid;
    std::string uuid2 = StatisticEventNullValues::DefaultGuid;
    std::string uuid3 = StatisticEventNullValues::DefaultGuid;
};

struct StatisticEventEnter final : FirstCommonFields {
    const char* ServerName() const override { return "enter"; }
    std::string GetPostData() const override;

    int enter_number = 0;
    std::int64_t loading_duration = 0;
};

// Declares three text slots itself rather than taking ActionCommonFields as its parent, which
// would put all 24 slots on the form. Doing both would send str1 to str3 twice.
struct StatisticEventError final : FirstCommonFields {
    const char* ServerName() const override { return "error"; }
    std::string GetPostData() const override;

    std::string error_stack;
    std::string os_version;
    std::string error_condition;
    std::string str1;
    std::string str2;
    std::string str3;
};

struct StatisticEventLoading final : FirstCommonFields {
    const char* ServerName() const override { return "loading"; }
    std::string GetPostData() const override;

    // One text holds the whole mode; for a scene that is the prefix with the scene's name behind
    // it, such as EndLoading_Main.
    std::string mode;
};

struct StatisticEventOnline final : FirstCommonFields {
    const char* ServerName() const override { return "online"; }
    std::string GetPostData() const override;

    int is_internet = 0;
};

// Adds nothing, so its form starts at server_time and has the same fields as that of
// StatisticEventDeleteUser. ServerName alone tells the two apart.
struct StatisticEventInstall final : FirstCommonFields {
    const char* ServerName() const override { return "install"; }
    std::string GetPostData() const override;
};

// Sends 32 + 26 + 33 = 91 fields. The first two groups would make 58 in a single struct, over the
// limit for one description, hence the extra parent.
struct StatisticEventCapabilities final : GraphicsSupportFields {
    const char* ServerName() const override { return "capabilities"; }
    std::string GetPostData() const override;

    std::string device_model;
    std::string device_type;
    std::string operating_system;
    int system_memory_size = 0;
    float battery_level = 0;
    std::string battery_status;
    int resolution_width = 0;
    int resolution_height = 0;
    std::string copy_texture_support;
    std::string device_name;
    std::string device_unique_identifier;
    std::int64_t graphics_device_id = 0;
    std::string graphics_device_name;
    std::string graphics_device_type;
    std::string graphics_device_vendor;
    std::int64_t graphics_device_vendor_id = 0;
    std::string graphics_device_version;
    std::int64_t graphics_memory_size = 0;
    int graphics_multi_threaded = 0;
    int graphics_shader_level = 0;
    int graphics_uv_starts_at_top = 0;
    int has_dynamic_uniform_array_indexing_in_fragment_shaders = 0;
    int has_hidden_surface_removal_on_gpu = 0;
    int has_mip_max_level = 0;
    std::int64_t max_cubemap_size = 0;
    std::int64_t max_texture_size = 0;
    int min_constant_buffer_offset_alignment = 0;
    std::string npot_support;
    std::string operating_system_family;
    int processor_count = 0;
    int processor_frequency = 0;
    std::string processor_type;
};

struct StatisticEventReward final : FirstCommonFields {
    const char* ServerName() const override { return "reward"; }
    std::string GetPostData() const override;

    std::string source1;
    std::string source2;
    std::string entity;
    int value = 0;
};

struct StatisticEventRealPurchase final : FirstCommonFields {
    const char* ServerName() const override { return "realpurchase"; }
    std::string GetPostData() const override;

    std::string goods_id;
    std::string internal_id;
    // A float, while the reward event's field of the same name is an int; each goes through its
    // own Add overload.
    float value = 0;
    std::string currency;
    int received_cash = 0;
    int statistic_price = 0;
};

// All its own fields but sendCount are text, even those named like costs, times or flags, so one
// that nobody sets goes out empty and not as 0.
struct StatisticEventAppsFlyer final : FirstCommonFields {
    const char* ServerName() const override { return "appsflyer"; }
    std::string GetPostData() const override;

    std::string af_status;
    std::string af_channel;
    std::string campaign;
    std::string adset;
    std::string adgroup;
    std::string ad;
    std::string campaign_id;
    std::string adset_id;
    std::string adgroup_id;
    std::string ad_id;
    std::string media_source;
    std::string af_siteid;
    std::string agency;
    std::string http_referrer;
    std::string af_cpi;
    // The mixed case belongs to the key. The member's name is written to the form unchanged, so a
    // tidier spelling would send a different field.
    std::string costs_cents_USD;
    std::string orig_cost;
    std::string click_time;
    std::string install_time;
    std::string is_first_launch;
    std::string is_fb;
    std::string is_mobile_data_terms_signed;
    std::string is_paid;
    std::string match_type;
    std::string retargeting_conversion_type;
    int sendCount = 0;
};

struct StatisticEventAdjustAttribution final : FirstCommonFields {
    // The server's name need not resemble the class name, which serves as the key in
    // StatisticEventsPool. Renaming the class changes that key but not what the server sees.
    const char* ServerName() const override { return "attribution_adjust"; }
    std::string GetPostData() const override;

    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string adid;
    std::string platformId;
    int sendCount = 0;
};

struct StatisticEventDeleteUser final : FirstCommonFields {
    const char* ServerName() const override { return "deleted_user"; }
    std::string GetPostData() const override;
};

// Has one name where StatisticEventActions has three, and no ids. With the slots and the common
// fields its form has 2 + 24 + 33 = 59 fields.
struct StatisticEventLog final : ActionCommonFields {
    const char* ServerName() const override { return "tlogs"; }
    std::string GetPostData() const override;

    std::string name;
    std::string action;
};

}  // namespace moraine
