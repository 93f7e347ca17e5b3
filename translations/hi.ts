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
</context>
</TS>
