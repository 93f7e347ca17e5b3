<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About the Application</source>
        <comment>about</comment>
        <translation>অ্যাপ সম্পর্কে</translation>
    </message>
    <message>
        <source>Assistants</source>
        <comment>assistants</comment>
        <translation>সহকারী</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Code copied to clipboard</source>
        <comment>code_copied_to_clipboard</comment>
        <translation>কোড ক্লিপবোর্ডে কপি করা হয়েছে</translation>
    </message>
    <message>
        <source>Content</source>
        <comment>content</comment>
        <translation>বিষয়বস্তু</translation>
    </message>
    <message>
        <source>Continue Conversation</source>
        <comment>continueConversation</comment>
        <translation>কথোপকথন চালিয়ে যান</translation>
    </message>
    <message>
        <source>Conversation records erased, you may restart the App.</source>
        <comment>conversationRecordsErased</comment>
        <translation>কথোপকথনের রেকর্ড মুছে ফেলা হয়েছে, আপনি অ্যাপটি আবার চালু করতে পারেন।</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copied_to_clipboard</comment>
        <translation>ক্লিপবোর্ডে কপি করা হয়েছে</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>copy</comment>
        <translation>কপি করুন</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>default_prompt_category</comment>
        <translation>ডিফল্ট</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>All messages in current channel will be deleted</source>
        <comment>delete_all_messages_confirmation</comment>
        <translation>বর্তমান চ্যানেলের সব বার্তা মুছে ফেলা হবে</translation>
    </message>
    <message>
        <source>The prompt and the related messages will be deleted</source>
        <comment>delete_prompt_confirmation</comment>
        <translation>প্রম্পট এবং সংশ্লিষ্ট বার্তাগুলো মুছে ফেলা হবে</translation>
    </message>
    <message>
        <source>Edit prompt</source>
        <comment>edit_prompt</comment>
        <translation>প্রম্পট সম্পাদনা করুন</translation>
    </message>
    <message>
        <source>Enable TTS(Text to Speech)</source>
        <comment>enableTts</comment>
        <translation>TTS (টেক্সট থেকে স্পিচ) চালু করুন</translation>
    </message>
    <message>
        <source>Press Enter Key to send</source>
        <comment>enable_enterkey_to_send</comment>
        <translation>পাঠাতে Enter কী চাপুন</translation>
    </message>
    <message>
        <source>Enable Stream Mode</source>
        <comment>enable_stream_mode</comment>
        <translation>স্ট্রিম মোড চালু করুন</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <comment>failed_to_send_message</comment>
        <translation>বার্তা পাঠানো যায়নি</translation>
    </message>
    <message>
        <source>Kindly configure the OpenAI API key in the settings</source>
        <comment>kindly_configure_openai_api_key</comment>
        <translation>অনুগ্রহ করে সেটিংসে OpenAI API কী কনফিগার করুন</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <comment>localCache</comment>
        <translation>লোকাল ক্যাশে</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <comment>message_deleted</comment>
        <translation>বার্তা মুছে ফেলা হয়েছে</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noSttLanguagesAvailable</comment>
        <translation>কোনো ভাষা উপলব্ধ নেই</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noTtsLanguagesAvailable</comment>
        <translation>কোনো ভাষা উপলব্ধ নেই</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>ok</comment>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>OpenAI API Key</source>
        <comment>openAIApiKey</comment>
        <translation>OpenAI API কী</translation>
    </message>
    <message>
        <source>OpenAI URL</source>
        <comment>openAIBaseUrl</comment>
        <translation>OpenAI-এর URL</translation>
    </message>
    <message>
        <source>OpenAI API key not set</source>
        <comment>openai_api_key_not_set</comment>
        <translation>OpenAI API কী সেট করা হয়নি</translation>
    </message>
    <message>
        <source>Insert your TIRMO key.json</source>
        <comment>paste_your_tirmo_key</comment>
        <translation>আপনার TIRMO key.json পেস্ট করুন</translation>
    </message>
    <message>
        <source>Prompt %1</source>
        <comment>prompt_number</comment>
        <translation>প্রম্পট %1</translation>
    </message>
    <message>
        <source>Rephrase</source>
        <comment>rephrase</comment>
        <translation>অন্যভাবে লিখুন</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>retry</comment>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save</comment>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Select AI Model</source>
        <comment>selectModel</comment>
        <translation>AI মডেল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <comment>settings_saved</comment>
        <translation>সেটিংস সংরক্ষিত হয়েছে</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>শেয়ার করুন</translation>
    </message>
    <message>
        <source>Speech to Text Language</source>
        <comment>sttLanguage</comment>
        <translation>স্পিচ থেকে টেক্সটের ভাষা</translation>
    </message>
    <message>
        <source>You are able to alternate between OpenAI and TIRMO Service.</source>
        <comment>switch_between_openai_tirmo</comment>
        <translation>আপনি OpenAI এবং TIRMO পরিষেবার মধ্যে পরিবর্তন করতে পারেন।</translation>
    </message>
    <message>
        <source>Temperature Value(0-1.0)</source>
        <comment>temperatureValue</comment>
        <translation>তাপমাত্রার মান (0-1.0)</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>title</comment>
        <translation>শিরোনাম</translation>
    </message>
    <message>
        <source>Translation</source>
        <comment>translation</comment>
        <translation>অনুবাদ</translation>
    </message>
    <message>
        <source>Translation Review Expert</source>
        <comment>translation_review_title</comment>
        <translation>অনুবাদ পর্যালোচনা বিশেষজ্ঞ</translation>
    </message>
    <message>
        <source>Text to Speech Language</source>
        <comment>ttsLanguage</comment>
        <translation>টেক্সট থেকে স্পিচের ভাষা</translation>
    </message>
    <message>
        <source>Type a message</source>
        <comment>type_a_message</comment>
        <translation>একটি বার্তা লিখুন</translation>
    </message>
    <message>
        <source>World Class Engineer</source>
        <comment>word_class_engineer_title</comment>
        <translation>বিশ্বমানের ইঞ্জিনিয়ার</translation>
    </message>
    <message>
        <source>You are world-class personal assistant</source>
        <comment>you_are_my_world_class_assistant</comment>
        <translation>আপনি একজন বিশ্বমানের ব্যক্তিগত সহকারী</translation>
    </message>
    <message>
        <source>Please wait until the current reply is complete</source>
        <comment>reply_in_progress</comment>
        <translation>বর্তমান উত্তরটি সম্পূর্ণ হওয়া পর্যন্ত অপেক্ষা করুন</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <comment>clipboard_copy_failed</comment>
        <translation>ক্লিপবোর্ডে কপি করা যায়নি</translation>
    </message>
    <message>
        <source>No system keyring is available. API keys you enter work normally but are kept only until Zelvo closes; they are never written to disk unprotected.</source>
        <comment>keyring_unavailable_notice</comment>
        <translation>কোনো সিস্টেম কিরিং পাওয়া যায়নি। আপনার দেওয়া API কী স্বাভাবিকভাবে কাজ করবে, তবে Zelvo বন্ধ না হওয়া পর্যন্তই রাখা হবে; সেগুলো কখনো অরক্ষিতভাবে ডিস্কে লেখা হয় না।</translation>
    </message>
    <message>
        <source>The saved assistants could not be read, so they are not shown. They have been left unchanged.</source>
        <comment>prompt_list_unreadable</comment>
        <translation>সংরক্ষিত সহকারীগুলো পড়া যায়নি, তাই দেখানো হচ্ছে না। সেগুলো অপরিবর্তিত রাখা হয়েছে।</translation>
    </message>
    <message>
        <source>The preferences store is not available: settings cannot be read or saved.</source>
        <comment>preferences_store_unavailable</comment>
        <translation>পছন্দসমূহের ভান্ডার উপলব্ধ নেই: সেটিংস পড়া বা সংরক্ষণ করা যাবে না।</translation>
    </message>
    <message>
        <source>These stored settings hold a value of the wrong type and show their defaults until you save: %1</source>
        <comment>settings_wrong_type</comment>
        <translation>এই সংরক্ষিত সেটিংসে ভুল ধরনের মান আছে, আপনি সংরক্ষণ না করা পর্যন্ত এগুলোর ডিফল্ট মান দেখানো হবে: %1</translation>
    </message>
    <message>
        <source>Not a number: use digits with a decimal point, for example 0.7</source>
        <comment>temperature_not_a_number</comment>
        <translation>এটি সংখ্যা নয়: দশমিক বিন্দুসহ অঙ্ক লিখুন, যেমন 0.7</translation>
    </message>
    <message>
        <source>Unable to get temporary directory</source>
        <comment>temporary_directory_unavailable</comment>
        <translation>অস্থায়ী ফোল্ডার পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>The temporary files were not deleted: %1 is not the application's own directory</source>
        <comment>temporary_directory_not_own</comment>
        <translation>অস্থায়ী ফাইলগুলো মোছা হয়নি: %1 অ্যাপের নিজস্ব ফোল্ডার নয়</translation>
    </message>
    <message>
        <source>Unable to delete the temporary files</source>
        <comment>temporary_files_not_deleted</comment>
        <translation>অস্থায়ী ফাইলগুলো মোছা যায়নি</translation>
    </message>
    <message>
        <source>The change log is not available.</source>
        <comment>changelog_unavailable</comment>
        <translation>পরিবর্তনের তালিকা উপলব্ধ নেই।</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>back</comment>
        <translation>ফিরে যান</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>about_application_name</comment>
        <translation>%1 সম্পর্কে</translation>
    </message>
    <message>
        <source>Licenses</source>
        <comment>licenses</comment>
        <translation>লাইসেন্স</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <comment>share_send_by_email</comment>
        <translation>ই-মেইলে পাঠান</translation>
    </message>
    <message>
        <source>Save as…</source>
        <comment>share_save_as</comment>
        <translation>এই নামে সংরক্ষণ করুন…</translation>
    </message>
    <message>
        <source>No e-mail program is set up</source>
        <comment>no_email_program</comment>
        <translation>কোনো ই-মেইল প্রোগ্রাম সেট আপ করা নেই</translation>
    </message>
    <message>
        <source>No file dialog is available</source>
        <comment>no_file_dialog</comment>
        <translation>কোনো ফাইল ডায়ালগ উপলব্ধ নেই</translation>
    </message>
    <message>
        <source>Saved</source>
        <comment>file_saved</comment>
        <translation>সংরক্ষিত হয়েছে</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <comment>text_files_filter</comment>
        <translation>টেক্সট ফাইল (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <comment>all_files_filter</comment>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>Only local files can be written</source>
        <comment>only_local_files</comment>
        <translation>শুধু স্থানীয় ফাইলে লেখা যায়</translation>
    </message>
    <message>
        <source>The speech model could not be loaded</source>
        <comment>speech_model_not_loaded</comment>
        <translation>স্পিচ মডেল লোড করা যায়নি</translation>
    </message>
    <message>
        <source>Speech recognition could not start</source>
        <comment>speech_recognition_not_started</comment>
        <translation>স্পিচ রিকগনিশন শুরু করা যায়নি</translation>
    </message>
    <message>
        <source>Speech recognition failed</source>
        <comment>speech_recognition_failed</comment>
        <translation>স্পিচ রিকগনিশন ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <comment>no_microphone</comment>
        <translation>কোনো মাইক্রোফোন পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>The microphone offers no usable audio format</source>
        <comment>microphone_no_usable_format</comment>
        <translation>মাইক্রোফোনে ব্যবহারযোগ্য কোনো অডিও ফরম্যাট নেই</translation>
    </message>
    <message>
        <source>The microphone could not be opened</source>
        <comment>microphone_not_opened</comment>
        <translation>মাইক্রোফোন চালু করা যায়নি</translation>
    </message>
    <message>
        <source>The microphone stopped delivering audio</source>
        <comment>microphone_stopped</comment>
        <translation>মাইক্রোফোন থেকে অডিও আসা বন্ধ হয়ে গেছে</translation>
    </message>
    <message>
        <source>No speech recognition model is installed</source>
        <comment>no_speech_model_installed</comment>
        <translation>কোনো স্পিচ রিকগনিশন মডেল ইনস্টল করা নেই</translation>
    </message>
    <message>
        <source>Send message</source>
        <comment>send_message</comment>
        <translation>বার্তা পাঠান</translation>
    </message>
    <message>
        <source>Dictate a message</source>
        <comment>voice_input</comment>
        <translation>বলে বার্তা লিখুন</translation>
    </message>
    <message>
        <source>New prompt</source>
        <comment>new_prompt</comment>
        <translation>নতুন প্রম্পট</translation>
    </message>
    <message>
        <source>Reset all settings? This deletes your settings and the API key and TIRMO key kept in the keyring, then closes Zelvo. Your prompts and conversations stay.</source>
        <comment>reset_settings_confirmation</comment>
        <translation>সব সেটিংস রিসেট করবেন? এতে আপনার সেটিংস এবং কীরিং-এ রাখা API কী ও TIRMO কী মুছে যাবে, তারপর Zelvo বন্ধ হবে। আপনার প্রম্পট ও কথোপকথন থেকে যাবে।</translation>
    </message>
    <message>
        <source>Requests go to %1</source>
        <comment>requests_go_to</comment>
        <translation>অনুরোধ যাবে %1-এ</translation>
    </message>
    <message>
        <source>Not a web address: use the server's address, e.g. http://localhost:8080 or https://api.example.com/v1</source>
        <comment>base_url_not_web_address</comment>
        <translation>এটি ওয়েব ঠিকানা নয়: সার্ভারের ঠিকানা দিন, যেমন http://localhost:8080 বা https://api.example.com/v1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <comment>cli_usage</comment>
        <translation>ব্যবহার: %1 [বিকল্পসমূহ]</translation>
    </message>
    <message>
        <source>A desktop chat client for large language models.</source>
        <comment>cli_description</comment>
        <translation>বড় ভাষা মডেলের জন্য একটি ডেস্কটপ চ্যাট ক্লায়েন্ট।</translation>
    </message>
    <message>
        <source>Options:</source>
        <comment>cli_options_heading</comment>
        <translation>বিকল্পসমূহ:</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <comment>cli_help_option</comment>
        <translation>এই সহায়তা দেখিয়ে প্রস্থান করুন</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <comment>cli_version_option</comment>
        <translation>সংস্করণ দেখিয়ে প্রস্থান করুন</translation>
    </message>
    <message>
        <source>Qt's standard options, such as -platform &lt;name&gt;, are passed on to Qt.</source>
        <comment>cli_qt_options</comment>
        <translation>Qt-এর সাধারণ বিকল্পগুলি, যেমন -platform &lt;নাম&gt;, Qt-কে দেওয়া হয়।</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <comment>cli_unknown_option</comment>
        <translation>অজানা বিকল্প: %1</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <comment>cli_unexpected_argument</comment>
        <translation>অপ্রত্যাশিত আর্গুমেন্ট: %1</translation>
    </message>
    <message>
        <source>The option %1 needs a value</source>
        <comment>cli_missing_value</comment>
        <translation>%1 বিকল্পটির একটি মান প্রয়োজন</translation>
    </message>
    <message>
        <source>Try "%1 --help" for the list of options.</source>
        <comment>cli_try_help</comment>
        <translation>বিকল্পগুলির তালিকার জন্য "%1 --help" চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <comment>keyboard_shortcuts</comment>
        <translation>কীবোর্ড শর্টকাট</translation>
    </message>
    <message>
        <source>Go to the message field</source>
        <comment>shortcut_focus_input</comment>
        <translation>বার্তার ঘরে যান</translation>
    </message>
    <message>
        <source>Previous prompt</source>
        <comment>shortcut_previous_prompt</comment>
        <translation>আগের প্রম্পট</translation>
    </message>
    <message>
        <source>Next prompt</source>
        <comment>shortcut_next_prompt</comment>
        <translation>পরের প্রম্পট</translation>
    </message>
    <message>
        <source>Copy the last reply</source>
        <comment>shortcut_copy_last_reply</comment>
        <translation>শেষ উত্তর কপি করুন</translation>
    </message>
    <message>
        <source>New line in the message</source>
        <comment>shortcut_new_line</comment>
        <translation>বার্তায় নতুন লাইন</translation>
    </message>
    <message>
        <source>Close the dialog, sheet or page; stop a pending reply</source>
        <comment>shortcut_close</comment>
        <translation>ডায়ালগ, শিট বা পাতা বন্ধ করুন; চলমান উত্তর থামান</translation>
    </message>
    <message>
        <source>Actions of the selected prompt or message</source>
        <comment>shortcut_actions</comment>
        <translation>নির্বাচিত প্রম্পট বা বার্তার কাজ</translation>
    </message>
    <message>
        <source>Stop the reply</source>
        <comment>stop_reply</comment>
        <translation>উত্তর থামান</translation>
    </message>
    <message>
        <source>The reply was cut at its size limit</source>
        <comment>reply_cut_at_limit</comment>
        <translation>উত্তরটি তার আকারের সীমায় কেটে দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>The preferences file cannot be opened, so nothing you change could be saved. Zelvo will not start until it can be opened, and has left the file unchanged.</source>
        <comment>preferences_file_unusable</comment>
        <translation>পছন্দসমূহের ফাইলটি খোলা যাচ্ছে না, তাই আপনার কোনো পরিবর্তন সংরক্ষণ করা যাবে না। ফাইলটি খোলা না যাওয়া পর্যন্ত Zelvo চালু হবে না, এবং ফাইলটি অপরিবর্তিত রাখা হয়েছে।</translation>
    </message>
    <message>
        <source>File: %1</source>
        <comment>preferences_file_path</comment>
        <translation>ফাইল: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <comment>preferences_file_reason</comment>
        <translation>কারণ: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>preferences_file_quit</comment>
        <translation>প্রস্থান</translation>
    </message>
    <message>
        <source>Changes can't be saved: %1</source>
        <comment>changes_not_saved</comment>
        <translation>পরিবর্তনগুলি সংরক্ষণ করা যাচ্ছে না: %1</translation>
    </message>
    <message>
        <source>Refresh models</source>
        <comment>refresh_models</comment>
        <translation>মডেল রিফ্রেশ করুন</translation>
    </message>
    <message>
        <source>Could not get the server's models: %1</source>
        <comment>server_models_failed</comment>
        <translation>সার্ভারের মডেলগুলি পাওয়া যায়নি: %1</translation>
    </message>
    <message>
        <source>Local server</source>
        <comment>local_server</comment>
        <translation>লোকাল সার্ভার</translation>
    </message>
    <message>
        <source>No model server found on this computer (127.0.0.1)</source>
        <comment>local_server_none</comment>
        <translation>এই কম্পিউটারে (127.0.0.1) কোনো মডেল সার্ভার পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>%1 (%2 models)</source>
        <comment>local_server_entry</comment>
        <translation>%1 (%2টি মডেল)</translation>
    </message>
    <message>
        <source>Search messages</source>
        <comment>search_messages</comment>
        <translation>বার্তা খুঁজুন</translation>
    </message>
    <message>
        <source>No messages found</source>
        <comment>search_no_results</comment>
        <translation>কোনো বার্তা পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Export conversation</source>
        <comment>export_conversation</comment>
        <translation>কথোপকথন রপ্তানি করুন</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <comment>export_markdown</comment>
        <translation>Markdown হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save as JSON</source>
        <comment>export_json</comment>
        <translation>JSON হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Copy conversation</source>
        <comment>copy_conversation</comment>
        <translation>কথোপকথন কপি করুন</translation>
    </message>
    <message>
        <source>Conversation copied</source>
        <comment>conversation_copied</comment>
        <translation>কথোপকথন কপি হয়েছে</translation>
    </message>
    <message>
        <source>User</source>
        <comment>export_role_user</comment>
        <translation>ব্যবহারকারী</translation>
    </message>
    <message>
        <source>Assistant</source>
        <comment>export_role_assistant</comment>
        <translation>সহকারী</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>export_thinking</comment>
        <translation>চিন্তা</translation>
    </message>
    <message>
        <source>Model</source>
        <comment>chat_model</comment>
        <translation>মডেল</translation>
    </message>
    <message>
        <source>Jump to the latest message</source>
        <comment>jump_to_latest</comment>
        <translation>সর্বশেষ বার্তায় যান</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>thinking</comment>
        <translation>চিন্তা</translation>
    </message>
    <message>
        <source>Thinking… %1 s</source>
        <comment>thinking_for_seconds</comment>
        <translation>চিন্তা করছে… %1 সে</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <comment>regenerate</comment>
        <translation>আবার তৈরি করুন</translation>
    </message>
    <message>
        <source>Regenerate the last reply</source>
        <comment>shortcut_regenerate</comment>
        <translation>শেষ উত্তরটি আবার তৈরি করুন</translation>
    </message>
    <message>
        <source>Edit and resend</source>
        <comment>edit_and_resend</comment>
        <translation>সম্পাদনা করে আবার পাঠান</translation>
    </message>
    <message>
        <source>Editing a sent message</source>
        <comment>editing_message</comment>
        <translation>পাঠানো বার্তা সম্পাদনা হচ্ছে</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <comment>cancel_editing</comment>
        <translation>সম্পাদনা বাতিল করুন</translation>
    </message>
    <message>
        <source>Replace this message?</source>
        <comment>replace_message_title</comment>
        <translation>এই বার্তাটি প্রতিস্থাপন করবেন?</translation>
    </message>
    <message>
        <source>Sending replaces this message and removes the later messages of the conversation. Messages removed: %1</source>
        <comment>replace_message_confirmation</comment>
        <translation>পাঠালে এই বার্তাটি প্রতিস্থাপিত হবে এবং কথোপকথনের পরের বার্তাগুলি মুছে যাবে। মুছে যাওয়া বার্তা: %1</translation>
    </message>
    <message>
        <source>Replace and send</source>
        <comment>replace_and_send</comment>
        <translation>প্রতিস্থাপন করে পাঠান</translation>
    </message>
    <message>
        <source>The conversation could not be saved: %1</source>
        <comment>export_failed</comment>
        <translation>কথোপকথনটি সংরক্ষণ করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>appearance</comment>
        <translation>চেহারা</translation>
    </message>
    <message>
        <source>As the system</source>
        <comment>appearance_system</comment>
        <translation>সিস্টেমের মতো</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance_light</comment>
        <translation>হালকা</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>appearance_dark</comment>
        <translation>গাঢ়</translation>
    </message>
</context>
</TS>
