<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About the Application</source>
        <comment>about</comment>
        <translation>Giới thiệu ứng dụng</translation>
    </message>
    <message>
        <source>Assistants</source>
        <comment>assistants</comment>
        <translation>Trợ lý</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Code copied to clipboard</source>
        <comment>code_copied_to_clipboard</comment>
        <translation>Đã sao chép mã vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>Content</source>
        <comment>content</comment>
        <translation>Nội dung</translation>
    </message>
    <message>
        <source>Continue Conversation</source>
        <comment>continueConversation</comment>
        <translation>Tiếp tục cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Conversation records erased, you may restart the App.</source>
        <comment>conversationRecordsErased</comment>
        <translation>Đã xóa lịch sử trò chuyện, bạn có thể khởi động lại ứng dụng.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copied_to_clipboard</comment>
        <translation>Đã sao chép vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>copy</comment>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>default_prompt_category</comment>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>All messages in current channel will be deleted</source>
        <comment>delete_all_messages_confirmation</comment>
        <translation>Tất cả tin nhắn trong kênh hiện tại sẽ bị xóa</translation>
    </message>
    <message>
        <source>The prompt and the related messages will be deleted</source>
        <comment>delete_prompt_confirmation</comment>
        <translation>Lời nhắc và các tin nhắn liên quan sẽ bị xóa</translation>
    </message>
    <message>
        <source>Edit prompt</source>
        <comment>edit_prompt</comment>
        <translation>Chỉnh sửa lời nhắc</translation>
    </message>
    <message>
        <source>Enable TTS(Text to Speech)</source>
        <comment>enableTts</comment>
        <translation>Bật TTS (chuyển văn bản thành giọng nói)</translation>
    </message>
    <message>
        <source>Press Enter Key to send</source>
        <comment>enable_enterkey_to_send</comment>
        <translation>Nhấn phím Enter để gửi</translation>
    </message>
    <message>
        <source>Enable Stream Mode</source>
        <comment>enable_stream_mode</comment>
        <translation>Bật chế độ phát trực tuyến</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <comment>failed_to_send_message</comment>
        <translation>Không gửi được tin nhắn</translation>
    </message>
    <message>
        <source>Kindly configure the OpenAI API key in the settings</source>
        <comment>kindly_configure_openai_api_key</comment>
        <translation>Vui lòng cấu hình khóa API OpenAI trong phần cài đặt</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <comment>localCache</comment>
        <translation>Bộ nhớ đệm cục bộ</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <comment>message_deleted</comment>
        <translation>Đã xóa tin nhắn</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noSttLanguagesAvailable</comment>
        <translation>Không có ngôn ngữ nào khả dụng</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noTtsLanguagesAvailable</comment>
        <translation>Không có ngôn ngữ nào khả dụng</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>ok</comment>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>OpenAI API Key</source>
        <comment>openAIApiKey</comment>
        <translation>Khóa API OpenAI</translation>
    </message>
    <message>
        <source>OpenAI URL</source>
        <comment>openAIBaseUrl</comment>
        <translation>URL OpenAI</translation>
    </message>
    <message>
        <source>OpenAI API key not set</source>
        <comment>openai_api_key_not_set</comment>
        <translation>Chưa thiết lập khóa API OpenAI</translation>
    </message>
    <message>
        <source>Insert your TIRMO key.json</source>
        <comment>paste_your_tirmo_key</comment>
        <translation>Chèn key.json TIRMO của bạn</translation>
    </message>
    <message>
        <source>Prompt %1</source>
        <comment>prompt_number</comment>
        <translation>Lời nhắc %1</translation>
    </message>
    <message>
        <source>Rephrase</source>
        <comment>rephrase</comment>
        <translation>Diễn đạt lại</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>retry</comment>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save</comment>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Select AI Model</source>
        <comment>selectModel</comment>
        <translation>Chọn mô hình AI</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <comment>settings_saved</comment>
        <translation>Đã lưu cài đặt</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Speech to Text Language</source>
        <comment>sttLanguage</comment>
        <translation>Ngôn ngữ chuyển giọng nói thành văn bản</translation>
    </message>
    <message>
        <source>You are able to alternate between OpenAI and TIRMO Service.</source>
        <comment>switch_between_openai_tirmo</comment>
        <translation>Bạn có thể chuyển đổi giữa OpenAI và dịch vụ TIRMO.</translation>
    </message>
    <message>
        <source>Temperature Value(0-1.0)</source>
        <comment>temperatureValue</comment>
        <translation>Giá trị nhiệt độ (0-1.0)</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>title</comment>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Translation</source>
        <comment>translation</comment>
        <translation>Bản dịch</translation>
    </message>
    <message>
        <source>Translation Review Expert</source>
        <comment>translation_review_title</comment>
        <translation>Chuyên gia đánh giá bản dịch</translation>
    </message>
    <message>
        <source>Text to Speech Language</source>
        <comment>ttsLanguage</comment>
        <translation>Ngôn ngữ chuyển văn bản thành giọng nói</translation>
    </message>
    <message>
        <source>Type a message</source>
        <comment>type_a_message</comment>
        <translation>Nhập tin nhắn</translation>
    </message>
    <message>
        <source>World Class Engineer</source>
        <comment>word_class_engineer_title</comment>
        <translation>Kỹ sư đẳng cấp thế giới</translation>
    </message>
    <message>
        <source>You are world-class personal assistant</source>
        <comment>you_are_my_world_class_assistant</comment>
        <translation>Bạn là trợ lý cá nhân đẳng cấp thế giới</translation>
    </message>
</context>
</TS>
