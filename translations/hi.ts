<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About the Application</source>
        <comment>about</comment>
        <translation>ऐप के बारे में</translation>
    </message>
    <message>
        <source>Assistants</source>
        <comment>assistants</comment>
        <translation>सहायक</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Code copied to clipboard</source>
        <comment>code_copied_to_clipboard</comment>
        <translation>कोड क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message>
        <source>Content</source>
        <comment>content</comment>
        <translation>सामग्री</translation>
    </message>
    <message>
        <source>Continue Conversation</source>
        <comment>continueConversation</comment>
        <translation>बातचीत जारी रखें</translation>
    </message>
    <message>
        <source>Conversation records erased, you may restart the App.</source>
        <comment>conversationRecordsErased</comment>
        <translation>बातचीत के रिकॉर्ड मिटा दिए गए, आप ऐप को फिर से शुरू कर सकते हैं।</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copied_to_clipboard</comment>
        <translation>क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>copy</comment>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>default_prompt_category</comment>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>All messages in current channel will be deleted</source>
        <comment>delete_all_messages_confirmation</comment>
        <translation>वर्तमान चैनल के सभी संदेश हटा दिए जाएँगे</translation>
    </message>
    <message>
        <source>The prompt and the related messages will be deleted</source>
        <comment>delete_prompt_confirmation</comment>
        <translation>प्रॉम्प्ट और उससे जुड़े संदेश हटा दिए जाएँगे</translation>
    </message>
    <message>
        <source>Edit prompt</source>
        <comment>edit_prompt</comment>
        <translation>प्रॉम्प्ट संपादित करें</translation>
    </message>
    <message>
        <source>Enable TTS(Text to Speech)</source>
        <comment>enableTts</comment>
        <translation>TTS (टेक्स्ट से स्पीच) सक्षम करें</translation>
    </message>
    <message>
        <source>Press Enter Key to send</source>
        <comment>enable_enterkey_to_send</comment>
        <translation>भेजने के लिए Enter कुंजी दबाएँ</translation>
    </message>
    <message>
        <source>Enable Stream Mode</source>
        <comment>enable_stream_mode</comment>
        <translation>स्ट्रीम मोड सक्षम करें</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <comment>failed_to_send_message</comment>
        <translation>संदेश भेजा नहीं जा सका</translation>
    </message>
    <message>
        <source>Kindly configure the OpenAI API key in the settings</source>
        <comment>kindly_configure_openai_api_key</comment>
        <translation>कृपया सेटिंग्स में OpenAI API कुंजी कॉन्फ़िगर करें</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <comment>localCache</comment>
        <translation>स्थानीय कैश</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <comment>message_deleted</comment>
        <translation>संदेश हटाया गया</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noSttLanguagesAvailable</comment>
        <translation>कोई भाषा उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noTtsLanguagesAvailable</comment>
        <translation>कोई भाषा उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>ok</comment>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>OpenAI API Key</source>
        <comment>openAIApiKey</comment>
        <translation>OpenAI API कुंजी</translation>
    </message>
    <message>
        <source>OpenAI URL</source>
        <comment>openAIBaseUrl</comment>
        <translation>OpenAI का URL</translation>
    </message>
    <message>
        <source>OpenAI API key not set</source>
        <comment>openai_api_key_not_set</comment>
        <translation>OpenAI API कुंजी सेट नहीं है</translation>
    </message>
    <message>
        <source>Insert your TIRMO key.json</source>
        <comment>paste_your_tirmo_key</comment>
        <translation>अपनी TIRMO key.json डालें</translation>
    </message>
    <message>
        <source>Prompt %1</source>
        <comment>prompt_number</comment>
        <translation>प्रॉम्प्ट %1</translation>
    </message>
    <message>
        <source>Rephrase</source>
        <comment>rephrase</comment>
        <translation>दूसरे शब्दों में लिखें</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>retry</comment>
        <translation>फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save</comment>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Select AI Model</source>
        <comment>selectModel</comment>
        <translation>AI मॉडल चुनें</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <comment>settings_saved</comment>
        <translation>सेटिंग्स सहेजी गईं</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>साझा करें</translation>
    </message>
    <message>
        <source>Speech to Text Language</source>
        <comment>sttLanguage</comment>
        <translation>स्पीच से टेक्स्ट की भाषा</translation>
    </message>
    <message>
        <source>You are able to alternate between OpenAI and TIRMO Service.</source>
        <comment>switch_between_openai_tirmo</comment>
        <translation>आप OpenAI और TIRMO सेवा के बीच स्विच कर सकते हैं।</translation>
    </message>
    <message>
        <source>Temperature Value(0-1.0)</source>
        <comment>temperatureValue</comment>
        <translation>तापमान मान (0-1.0)</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>title</comment>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Translation</source>
        <comment>translation</comment>
        <translation>अनुवाद</translation>
    </message>
    <message>
        <source>Translation Review Expert</source>
        <comment>translation_review_title</comment>
        <translation>अनुवाद समीक्षा विशेषज्ञ</translation>
    </message>
    <message>
        <source>Text to Speech Language</source>
        <comment>ttsLanguage</comment>
        <translation>टेक्स्ट से स्पीच की भाषा</translation>
    </message>
    <message>
        <source>Type a message</source>
        <comment>type_a_message</comment>
        <translation>संदेश लिखें</translation>
    </message>
    <message>
        <source>World Class Engineer</source>
        <comment>word_class_engineer_title</comment>
        <translation>विश्व स्तरीय इंजीनियर</translation>
    </message>
    <message>
        <source>You are world-class personal assistant</source>
        <comment>you_are_my_world_class_assistant</comment>
        <translation>आप विश्व स्तरीय निजी सहायक हैं</translation>
    </message>
    <message>
        <source>Please wait until the current reply is complete</source>
        <comment>reply_in_progress</comment>
        <translation>कृपया मौजूदा उत्तर पूरा होने तक प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <comment>clipboard_copy_failed</comment>
        <translation>क्लिपबोर्ड पर कॉपी नहीं किया जा सका</translation>
    </message>
    <message>
        <source>No system keyring is available. API keys you enter work normally but are kept only until Zelvo closes; they are never written to disk unprotected.</source>
        <comment>keyring_unavailable_notice</comment>
        <translation>कोई सिस्टम कीरिंग उपलब्ध नहीं है। आपकी डाली गई API कुंजियाँ सामान्य रूप से काम करती हैं, पर Zelvo बंद होने तक ही रखी जाती हैं; उन्हें कभी भी बिना सुरक्षा के डिस्क पर नहीं लिखा जाता।</translation>
    </message>
    <message>
        <source>The saved assistants could not be read, so they are not shown. They have been left unchanged.</source>
        <comment>prompt_list_unreadable</comment>
        <translation>सहेजे गए सहायक पढ़े नहीं जा सके, इसलिए वे नहीं दिखाए गए हैं। उन्हें बिना बदले छोड़ दिया गया है।</translation>
    </message>
    <message>
        <source>The preferences store is not available: settings cannot be read or saved.</source>
        <comment>preferences_store_unavailable</comment>
        <translation>प्राथमिकता भंडार उपलब्ध नहीं है: सेटिंग्स पढ़ी या सहेजी नहीं जा सकतीं।</translation>
    </message>
    <message>
        <source>These stored settings hold a value of the wrong type and show their defaults until you save: %1</source>
        <comment>settings_wrong_type</comment>
        <translation>इन सहेजी गई सेटिंग्स में गलत प्रकार का मान है, इसलिए सहेजने तक इनके डिफ़ॉल्ट मान दिखाए जाएँगे: %1</translation>
    </message>
    <message>
        <source>Not a number: use digits with a decimal point, for example 0.7</source>
        <comment>temperature_not_a_number</comment>
        <translation>यह संख्या नहीं है: दशमलव बिंदु के साथ अंक लिखें, जैसे 0.7</translation>
    </message>
    <message>
        <source>Unable to get temporary directory</source>
        <comment>temporary_directory_unavailable</comment>
        <translation>अस्थायी फ़ोल्डर प्राप्त नहीं हो सका</translation>
    </message>
    <message>
        <source>The temporary files were not deleted: %1 is not the application's own directory</source>
        <comment>temporary_directory_not_own</comment>
        <translation>अस्थायी फ़ाइलें नहीं हटाई गईं: %1 ऐप का अपना फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>Unable to delete the temporary files</source>
        <comment>temporary_files_not_deleted</comment>
        <translation>अस्थायी फ़ाइलें हटाई नहीं जा सकीं</translation>
    </message>
    <message>
        <source>The change log is not available.</source>
        <comment>changelog_unavailable</comment>
        <translation>परिवर्तन सूची उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>back</comment>
        <translation>वापस</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>about_application_name</comment>
        <translation>%1 के बारे में</translation>
    </message>
    <message>
        <source>Licenses</source>
        <comment>licenses</comment>
        <translation>लाइसेंस</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <comment>share_send_by_email</comment>
        <translation>ई-मेल से भेजें</translation>
    </message>
    <message>
        <source>Save as…</source>
        <comment>share_save_as</comment>
        <translation>इस रूप में सहेजें…</translation>
    </message>
    <message>
        <source>No e-mail program is set up</source>
        <comment>no_email_program</comment>
        <translation>कोई ई-मेल प्रोग्राम सेट नहीं है</translation>
    </message>
    <message>
        <source>No file dialog is available</source>
        <comment>no_file_dialog</comment>
        <translation>कोई फ़ाइल डायलॉग उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Saved</source>
        <comment>file_saved</comment>
        <translation>सहेजा गया</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <comment>text_files_filter</comment>
        <translation>टेक्स्ट फ़ाइलें (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <comment>all_files_filter</comment>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Only local files can be written</source>
        <comment>only_local_files</comment>
        <translation>केवल स्थानीय फ़ाइलों में लिखा जा सकता है</translation>
    </message>
    <message>
        <source>The speech model could not be loaded</source>
        <comment>speech_model_not_loaded</comment>
        <translation>स्पीच मॉडल लोड नहीं हो सका</translation>
    </message>
    <message>
        <source>Speech recognition could not start</source>
        <comment>speech_recognition_not_started</comment>
        <translation>वाक् पहचान शुरू नहीं हो सकी</translation>
    </message>
    <message>
        <source>Speech recognition failed</source>
        <comment>speech_recognition_failed</comment>
        <translation>वाक् पहचान विफल रही</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <comment>no_microphone</comment>
        <translation>कोई माइक्रोफ़ोन नहीं मिला</translation>
    </message>
    <message>
        <source>The microphone offers no usable audio format</source>
        <comment>microphone_no_usable_format</comment>
        <translation>माइक्रोफ़ोन कोई उपयोगी ऑडियो फ़ॉर्मैट नहीं देता</translation>
    </message>
    <message>
        <source>The microphone could not be opened</source>
        <comment>microphone_not_opened</comment>
        <translation>माइक्रोफ़ोन खोला नहीं जा सका</translation>
    </message>
    <message>
        <source>The microphone stopped delivering audio</source>
        <comment>microphone_stopped</comment>
        <translation>माइक्रोफ़ोन से ऑडियो आना बंद हो गया</translation>
    </message>
    <message>
        <source>No speech recognition model is installed</source>
        <comment>no_speech_model_installed</comment>
        <translation>कोई वाक् पहचान मॉडल इंस्टॉल नहीं है</translation>
    </message>
    <message>
        <source>Send message</source>
        <comment>send_message</comment>
        <translation>संदेश भेजें</translation>
    </message>
    <message>
        <source>Dictate a message</source>
        <comment>voice_input</comment>
        <translation>संदेश बोलकर लिखें</translation>
    </message>
    <message>
        <source>New prompt</source>
        <comment>new_prompt</comment>
        <translation>नया प्रॉम्प्ट</translation>
    </message>
    <message>
        <source>Reset all settings? This deletes your settings and the API key and TIRMO key kept in the keyring, then closes Zelvo. Your prompts and conversations stay.</source>
        <comment>reset_settings_confirmation</comment>
        <translation>सभी सेटिंग्स रीसेट करें? इससे आपकी सेटिंग्स और कीरिंग में रखी API कुंजी व TIRMO कुंजी हट जाएँगी, फिर Zelvo बंद हो जाएगा। आपके प्रॉम्प्ट और बातचीत बनी रहेंगी।</translation>
    </message>
    <message>
        <source>Requests go to %1</source>
        <comment>requests_go_to</comment>
        <translation>अनुरोध %1 पर जाते हैं</translation>
    </message>
    <message>
        <source>Not a web address: use the server's address, e.g. http://localhost:8080 or https://api.example.com/v1</source>
        <comment>base_url_not_web_address</comment>
        <translation>यह वेब पता नहीं है: सर्वर का पता दें, जैसे http://localhost:8080 या https://api.example.com/v1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <comment>cli_usage</comment>
        <translation>उपयोग: %1 [विकल्प]</translation>
    </message>
    <message>
        <source>A desktop chat client for large language models.</source>
        <comment>cli_description</comment>
        <translation>बड़े भाषा मॉडलों के लिए एक डेस्कटॉप चैट क्लाइंट।</translation>
    </message>
    <message>
        <source>Options:</source>
        <comment>cli_options_heading</comment>
        <translation>विकल्प:</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <comment>cli_help_option</comment>
        <translation>यह सहायता दिखाएँ और बाहर निकलें</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <comment>cli_version_option</comment>
        <translation>संस्करण दिखाएँ और बाहर निकलें</translation>
    </message>
    <message>
        <source>Qt's standard options, such as -platform &lt;name&gt;, are passed on to Qt.</source>
        <comment>cli_qt_options</comment>
        <translation>Qt के मानक विकल्प, जैसे -platform &lt;नाम&gt;, Qt को दिए जाते हैं।</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <comment>cli_unknown_option</comment>
        <translation>अज्ञात विकल्प: %1</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <comment>cli_unexpected_argument</comment>
        <translation>अनपेक्षित तर्क: %1</translation>
    </message>
    <message>
        <source>The option %1 needs a value</source>
        <comment>cli_missing_value</comment>
        <translation>विकल्प %1 को एक मान चाहिए</translation>
    </message>
    <message>
        <source>Try "%1 --help" for the list of options.</source>
        <comment>cli_try_help</comment>
        <translation>विकल्पों की सूची के लिए "%1 --help" आज़माएँ।</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <comment>keyboard_shortcuts</comment>
        <translation>कीबोर्ड शॉर्टकट</translation>
    </message>
    <message>
        <source>Go to the message field</source>
        <comment>shortcut_focus_input</comment>
        <translation>संदेश फ़ील्ड पर जाएँ</translation>
    </message>
    <message>
        <source>Previous prompt</source>
        <comment>shortcut_previous_prompt</comment>
        <translation>पिछला प्रॉम्प्ट</translation>
    </message>
    <message>
        <source>Next prompt</source>
        <comment>shortcut_next_prompt</comment>
        <translation>अगला प्रॉम्प्ट</translation>
    </message>
    <message>
        <source>Copy the last reply</source>
        <comment>shortcut_copy_last_reply</comment>
        <translation>अंतिम उत्तर कॉपी करें</translation>
    </message>
    <message>
        <source>New line in the message</source>
        <comment>shortcut_new_line</comment>
        <translation>संदेश में नई पंक्ति</translation>
    </message>
    <message>
        <source>Close the dialog, sheet or page; stop a pending reply</source>
        <comment>shortcut_close</comment>
        <translation>डायलॉग, शीट या पेज बंद करें; चल रहा उत्तर रोकें</translation>
    </message>
    <message>
        <source>Actions of the selected prompt or message</source>
        <comment>shortcut_actions</comment>
        <translation>चुने गए प्रॉम्प्ट या संदेश की क्रियाएँ</translation>
    </message>
    <message>
        <source>Stop the reply</source>
        <comment>stop_reply</comment>
        <translation>जवाब रोकें</translation>
    </message>
    <message>
        <source>The reply was cut at its size limit</source>
        <comment>reply_cut_at_limit</comment>
        <translation>जवाब अपनी आकार सीमा पर काट दिया गया</translation>
    </message>
    <message>
        <source>The preferences file cannot be opened, so nothing you change could be saved. Zelvo will not start until it can be opened, and has left the file unchanged.</source>
        <comment>preferences_file_unusable</comment>
        <translation>प्राथमिकताओं की फ़ाइल नहीं खोली जा सकती, इसलिए आपका कोई भी बदलाव सहेजा नहीं जा सकेगा। जब तक फ़ाइल खोली नहीं जा सकती, Zelvo शुरू नहीं होगा, और फ़ाइल को बिना बदले छोड़ दिया गया है।</translation>
    </message>
    <message>
        <source>File: %1</source>
        <comment>preferences_file_path</comment>
        <translation>फ़ाइल: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <comment>preferences_file_reason</comment>
        <translation>कारण: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>preferences_file_quit</comment>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Changes can't be saved: %1</source>
        <comment>changes_not_saved</comment>
        <translation>बदलाव सहेजे नहीं जा सकते: %1</translation>
    </message>
    <message>
        <source>Refresh models</source>
        <comment>refresh_models</comment>
        <translation>मॉडल रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Could not get the server's models: %1</source>
        <comment>server_models_failed</comment>
        <translation>सर्वर के मॉडल नहीं मिल सके: %1</translation>
    </message>
    <message>
        <source>Local server</source>
        <comment>local_server</comment>
        <translation>लोकल सर्वर</translation>
    </message>
    <message>
        <source>No model server found on this computer (127.0.0.1)</source>
        <comment>local_server_none</comment>
        <translation>इस कंप्यूटर (127.0.0.1) पर कोई मॉडल सर्वर नहीं मिला</translation>
    </message>
    <message>
        <source>%1 (%2 models)</source>
        <comment>local_server_entry</comment>
        <translation>%1 (%2 मॉडल)</translation>
    </message>
    <message>
        <source>Search messages</source>
        <comment>search_messages</comment>
        <translation>संदेश खोजें</translation>
    </message>
    <message>
        <source>No messages found</source>
        <comment>search_no_results</comment>
        <translation>कोई संदेश नहीं मिला</translation>
    </message>
    <message>
        <source>Export conversation</source>
        <comment>export_conversation</comment>
        <translation>बातचीत निर्यात करें</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <comment>export_markdown</comment>
        <translation>Markdown के रूप में सहेजें</translation>
    </message>
    <message>
        <source>Save as JSON</source>
        <comment>export_json</comment>
        <translation>JSON के रूप में सहेजें</translation>
    </message>
    <message>
        <source>Copy conversation</source>
        <comment>copy_conversation</comment>
        <translation>बातचीत कॉपी करें</translation>
    </message>
    <message>
        <source>Conversation copied</source>
        <comment>conversation_copied</comment>
        <translation>बातचीत कॉपी हो गई</translation>
    </message>
    <message>
        <source>User</source>
        <comment>export_role_user</comment>
        <translation>उपयोगकर्ता</translation>
    </message>
    <message>
        <source>Assistant</source>
        <comment>export_role_assistant</comment>
        <translation>सहायक</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>export_thinking</comment>
        <translation>सोच</translation>
    </message>
    <message>
        <source>Model</source>
        <comment>chat_model</comment>
        <translation>मॉडल</translation>
    </message>
    <message>
        <source>Jump to the latest message</source>
        <comment>jump_to_latest</comment>
        <translation>नवीनतम संदेश पर जाएँ</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>thinking</comment>
        <translation>सोच</translation>
    </message>
    <message>
        <source>Thinking… %1 s</source>
        <comment>thinking_for_seconds</comment>
        <translation>सोच रहा है… %1 से</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <comment>regenerate</comment>
        <translation>फिर से बनाएँ</translation>
    </message>
    <message>
        <source>Regenerate the last reply</source>
        <comment>shortcut_regenerate</comment>
        <translation>अंतिम उत्तर फिर से बनाएँ</translation>
    </message>
    <message>
        <source>Edit and resend</source>
        <comment>edit_and_resend</comment>
        <translation>संपादित करके फिर भेजें</translation>
    </message>
    <message>
        <source>Editing a sent message</source>
        <comment>editing_message</comment>
        <translation>भेजा गया संदेश संपादित हो रहा है</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <comment>cancel_editing</comment>
        <translation>संपादन रद्द करें</translation>
    </message>
    <message>
        <source>Replace this message?</source>
        <comment>replace_message_title</comment>
        <translation>यह संदेश बदलें?</translation>
    </message>
    <message>
        <source>Sending replaces this message and removes the later messages of the conversation. Messages removed: %1</source>
        <comment>replace_message_confirmation</comment>
        <translation>भेजने पर यह संदेश बदल जाएगा और बातचीत के बाद वाले संदेश हट जाएँगे। हटाए गए संदेश: %1</translation>
    </message>
    <message>
        <source>Replace and send</source>
        <comment>replace_and_send</comment>
        <translation>बदलें और भेजें</translation>
    </message>
    <message>
        <source>The conversation could not be saved: %1</source>
        <comment>export_failed</comment>
        <translation>बातचीत सहेजी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>appearance</comment>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>As the system</source>
        <comment>appearance_system</comment>
        <translation>सिस्टम के अनुसार</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance_light</comment>
        <translation>हल्का</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>appearance_dark</comment>
        <translation>गहरा</translation>
    </message>
</context>
</TS>
