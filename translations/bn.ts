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
</context>
</TS>
