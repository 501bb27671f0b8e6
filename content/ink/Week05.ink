# DivertW05_TellCouncil wemble_w05_news rell_w05_news mib_w05_news
# Like3050300 rell_w05_like

// Week 5, 5-11 September 2021: Ward 7B. The strip at 2:47 a.m., the emergency room, DKA and the
// diagnosis; a week in hospital among people good and bad at helping, and the message Pim sends
// at 3 a.m. on the last night. The week is one flow that goes from room to room in the order of
// the days (Rell, the family, Zorbo, Dask, Mib, the council, Pim's notes), so every line that
// depends on the first night comes after it, and nothing waits on a condition a reload would lose.
INCLUDE globals.ink

VAR Week = 5
VAR Threads = 0
VAR DivertW05_TellCouncil = false

-> rell_w05

// No to-do list comes before this week.
=== function apply_week_start()
~ return

// ---- Rell: 2:47 a.m. at the machine, and who Pim wants there (the default flow)
=== rell_w05 ===
~ apply_week_start()
~ Achievement_TwoAM = true
02:47. #Text #40501001 #50501001 #2001004 #None #None #None #2001004
The strip went past the darkest square on the chart. #Text #40501002 #50501002 #2001004 #None #None #None #2001004
Not a little past it. #Text #40501003 #50501003 #2001004 #None #None #None #2001004
Pim, this is the emergency room. Tonight. Not tomorrow. #Text #40501004 #50501004 #2001004 #None #None #None #2001004
Who do you want with you? #Text #40501005 #50501005 #2001004 #None #None #None #2001004
* you. you're already here #Text #40501101 #50501101 #2001001 #None #None #None #2001004
    ~ FirstTold = 3
    I'm locking the counter. Hsu can cover. Get in the taxi, I'm paying. #Text #40501006 #50501006 #2001004 #None #None #None #2001004
    Hsu is the day pharmacist. He owes me four Saturdays. This is one of them. #Text #40501022 #50501022 #2001004 #None #None #None #2001004
* Call Zorbo #OptionHidden #40501102 #50501102 #2001001 #None #None #None #2001004
    ~ FirstTold = 6
    Good. She picks up at any hour. I'll stay with you on the bench until she comes. #Text #40501007 #50501007 #2001004 #None #None #None #2001004
* Go home and wake Mom #OptionHidden #40501103 #50501103 #2001001 #None #None #None #2001004
    ~ FirstTold = 7
    Go now. If your light isn't on in five minutes, I'm calling your house. #Text #40501008 #50501008 #2001004 #None #None #None #2001004
* i'm going to bed. it'll be fine in the morning #Text #40501104 #50501104 #2001001 #None #None #None #2001004
    ~ FirstTold = 0
    No. #Text #40501009 #50501009 #2001004 #None #None #None #2001004
    I'm calling your dad's taxi. He picks up on the second ring. Everyone on this lane knows that. #Text #40501010 #50501010 #2001004 #None #None #None #2001004
- { FirstTold != 0:
    ~ Openness += 1
}
{ FirstTold == 3:
    04:10. Emergency room, bed 3. They took blood from both arms. #Text #40501023 #50501023 #2001004 #None #None #None #2001004
    The nurse read your number out loud, then read it again more quietly. #Text #40501024 #50501024 #2001004 #None #None #None #2001004
    You're on a drip now. Fluids and insulin. The doctor said "DKA" before he said hello. #Text #40501025 #50501025 #2001004 #None #None #None #2001004
- else:
    04:10. I'm back behind the counter. Your dad texted me: "Bed 3. Drip. Received." #Text #40501026 #50501026 #2001004 #None #None #None #2001004
    The drip is fluids and insulin. It's exactly what they should be doing. #Text #40501027 #50501027 #2001004 #None #None #None #2001004
}
{ Tomorrows > 0:
    {
    - Tomorrows >= 4:
        You said tomorrow. Four times. To me, to Zorbo, to your dad. #Text #40501028 #50501028 #2001004 #None #None #None #2001004
    - Tomorrows == 3:
        You said tomorrow. Three times. #Text #40501011 #50501011 #2001004 #None #None #None #2001004
    - Tomorrows == 2:
        You said tomorrow. Twice. #Text #40501029 #50501029 #2001004 #None #None #None #2001004
    - else:
        You said tomorrow. Once. I counted it anyway. #Text #40501030 #50501030 #2001004 #None #None #None #2001004
    }
    I'm not saying it to be right. I'm saying it so you know I was counting. #Text #40501012 #50501012 #2001004 #None #None #None #2001004
}
Sunday, 16:20. I talked to the doctor on your ward. You said I could. #Text #40501013 #50501013 #2001004 #None #None #None #2001004
Type 1 diabetes. Your pancreas has stopped making insulin. Your own immune system did it. Nothing you ate did it. #Text #40501014 #50501014 #2001004 #None #None #None #2001004
Without insulin your blood turned acidic. That's DKA. It's why you were throwing up and so thirsty. #Text #40501015 #50501015 #2001004 #None #None #None #2001004
They'll keep you a few days on the drip, then teach you the pens. It's treatable. It isn't curable. Both of those matter. #Text #40501016 #50501016 #2001004 #None #None #None #2001004
* so the blue drink is innocent #Text #40501105 #50501105 #2001001 #None #None #None #2001004
    The blue drink is innocent. You were thirsty because of this, not the other way round. #Text #40501017 #50501017 #2001004 #None #None #None #2001004
* rell i'm scared #Text #40501106 #50501106 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    That's the right amount of scared. It gets smaller. Not this week. #Text #40501018 #50501018 #2001004 #None #None #None #2001004
* can we talk about literally anything else #Text #40501107 #50501107 #2001001 #None #None #None #2001004
    Yes. Someone bought a test kit from our machine. First one ever. #Text #40501019 #50501019 #2001004 #None #None #None #2001004
    I'm leaving the slot empty for a week. In its honour. #Text #40501020 #50501020 #2001004 #None #None #None #2001004
- Visiting hours are 10 to 8. I work nights. I'll come at 10 in the morning anyway. #Text #40501021 #50501021 #2001004 #None #None #None #2001004
-> family_w05

// ---- Family: the diagnosis in Mom's voice-to-text, Ama's question, Dad's parking
=== family_w05 ===
Dear family the doctor says Pim has type one dia beeties, period 🙏 #Text #40502002 #50502002 #2001008 #None #None #None #2002001
Not the old people kind the other kind, the body attacked itself, nobody did anything wrong he said three times 🙏🌹 #Text #40502003 #50502003 #2001008 #None #None #None #2002001
{ FirstTold == 7:
    Pim woke me at 3 and said Mom I need to go to hospital in a very small voice. I will remember the voice. #Text #40502004 #50502004 #2001008 #None #None #None #2002001
}
Was it my syrup? #Text #40502005 #50502005 #2001010 #None #None #None #2002001
Every summer, sweet soup, extra sugar. I said you were too thin. #Text #40502006 #50502006 #2001010 #None #None #None #2002001
ama no #Text #40502007 #50502007 #2001011 #None #None #None #2002001
i read the leaflet at the nurse station. type 1 is autoimmune. sugar doesn't cause it. it says so on page 2 #Text #40502008 #50502008 #2001011 #None #None #None #2002001
* beno reads leaflets now?? #Text #40502101 #50502101 #2001001 #None #None #None #2002001
    shut up. i read all of them. there are eleven #Text #40502009 #50502009 #2001011 #None #None #None #2002001
* ama, i'll eat your soup again. i'll just count it first #Text #40502102 #50502102 #2001001 #None #None #None #2002001
    Count it. Ama will count with you. #Text #40502010 #50502010 #2001010 #None #None #None #2002001
* Read it and say nothing #OptionHidden #40502103 #50502103 #2001001 #None #None #None #2002001
    Ama is lighting incense for you at Grandpa's table. Not for the syrup. For you. #Text #40502011 #50502011 #2001010 #None #None #None #2002001
- Parking is 40 an hour. #Text #40502012 #50502012 #2001009 #None #None #None #2002001
I'm staying. #Text #40502013 #50502013 #2001009 #None #None #None #2002001
* dad go home. sleep. i'm ok #Text #40502104 #50502104 #2001001 #None #None #None #2002001
    No. Received. #Text #40502014 #50502014 #2001009 #None #None #None #2002001
* the chair by the window is the good one #Text #40502105 #50502105 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Received. Moving to the window. #Text #40502015 #50502015 #2001009 #None #None #None #2002001
- The car park guard asked who I'm visiting. I said my child, 24. He gave me the night rate. #Text #40502022 #50502022 #2001009 #None #None #None #2002001
The nurse showed me the pen today. The needle is so small, smaller than my sewing needle 🙏 #Text #40502016 #50502016 #2001008 #None #None #None #2002001
I will learn it too, every buddy will learn it, period #Text #40502017 #50502017 #2001008 #None #None #None #2002001
Mom practised on an orange. The orange is healthy now 🙏🌹 #Text #40502023 #50502023 #2001008 #None #None #None #2002001
i made a folder on my phone called pim. it has the eleven leaflets in it #Text #40502018 #50502018 #2001011 #None #None #None #2002001
* beno. thank you #Text #40502106 #50502106 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    don't make it weird. i have exams #Text #40502019 #50502019 #2001011 #None #None #None #2002001
* send me the folder #Text #40502107 #50502107 #2001001 #None #None #None #2002001
    no. it's mine. you can have a copy #Text #40502020 #50502020 #2001011 #None #None #None #2002001
- The doctor says home on Sunday. Ama is cleaning your room like the ancestors are coming. #Text #40502021 #50502021 #2001010 #None #None #None #2002001
-> zorbo_w05

// ---- Zorbo: the plush from her machine, or the news second-hand
=== zorbo_w05 ===
{ FirstTold == 6:
    ~ ZorboToken_Capybara = true
    i'm still in the waiting room chair. it's 6am. the chair knows my shape now #Text #40503002 #50503002 #2001007 #None #None #None #2001007
    i brought you something at 4am. i opened my own machine with the key. don't tell the landlord, i'm the landlord #Text #40503003 #50503003 #2001007 #None #None #None #2001007
    capybara waves #Sticker #40503004 #0 #2001007 #Sticker_CapybaraHi #None #None #2001007
    the big capybara. it's on your bed. the nurse said it can stay if it doesn't need a drip #Text #40503005 #50503005 #2001007 #None #None #None #2001007
- else:
    your mom told my mom. my mom told me #Text #40503006 #50503006 #2001007 #None #None #None #2001007
    bro. BRO. #Text #40503007 #50503007 #2001007 #None #None #None #2001007
    i'm not mad. i'm coming at 10. i'm a little mad #Text #40503008 #50503008 #2001007 #None #None #None #2001007
}
my mom says to tell you she's sorry she was right #Text #40503009 #50503009 #2001007 #None #None #None #2001007
* tell her she can put it on her résumé #Text #40503101 #50503101 #2001001 #None #None #None #2001007
    she already has. it's a long résumé #Text #40503010 #50503010 #2001007 #None #None #None #2001007
* tell her thank you. actually thank you #Text #40503102 #50503102 #2001001 #None #None #None #2001007
    ~ Aff_Zorbo += 1
    she cried a bit. then she made me bring you a leaflet #Text #40503011 #50503011 #2001007 #None #None #None #2001007
- she wrote nine questions for your doctor. on an index card. in pen #Text #40503017 #50503017 #2001007 #None #None #None #2001007
number 9 is "is pim still allowed bubble tea". answer: yes. counted. she cried again #Text #40503018 #50503018 #2001007 #None #None #None #2001007
ok so. real question #Text #40503012 #50503012 #2001007 #None #None #None #2001007
are you still going to be you. like 2am you #Text #40503013 #50503013 #2001007 #None #None #None #2001007
* 2am me has a drip now. upgrade #Text #40503103 #50503103 #2001001 #None #None #None #2001007
    the cyborg era #Text #40503014 #50503014 #2001007 #None #None #None #2001007
    i'm getting the drip stand a capybara sticker. it's part of the team now #Text #40503019 #50503019 #2001007 #None #None #None #2001007
* i don't know yet #Text #40503104 #50503104 #2001001 #None #None #None #2001007
    ok. i'll wait and find out with you #Text #40503015 #50503015 #2001007 #None #None #None #2001007
- i'm skipping study group to sit here. my mom said yes. that's never happened #Text #40503016 #50503016 #2001007 #None #None #None #2001007
-> dask_w05

// ---- Snack Council: shrimp night without Pim; tell them, or not yet. It comes after Rell's and
// Mib's parts, since telling the council sends lines to their rooms.
=== council_w05 ===
WHERE IS PIM #Text #40504002 #50504002 #2001003 #None #None #None #2002002
SHRIMP NIGHT WAS EMPTY. I ATE PIMS SHRIMP OUT OF RESPECT #Text #40504003 #50504003 #2001003 #None #None #None #2002002
{ FirstTold == 3 or FirstTold == 6:
    Pim's busy this week. Let them say. #Text #40504004 #50504004 #2001004 #None #None #None #2002002
- else:
    pim's busy this week #Text #40504005 #50504005 #2001007 #None #None #None #2002002
}
* i'm in hospital. it's diabetes. type 1. i'm ok-ish #Text #40504101 #50504101 #2001001 #None #None #None #2002002
    ~ DivertW05_TellCouncil = true
    WHAT #Text #40504006 #50504006 #2001003 #None #None #None #2002002
    WHICH HOSPITAL. WHICH FLOOR. WHAT CAN YOU EAT. I CAN MAKE IT #Text #40504007 #50504007 #2001003 #None #None #None #2002002
    Ward 7B. Visiting hours are 10 to 8. Ask a nurse before you feed anyone. #Text #40504008 #50504008 #2001004 #None #None #None #2002002
    { FirstTold == 6:
        i knew. i'm in the chair next to the bed. i wanted you to be the one who said it #Text #40504016 #50504016 #2001007 #None #None #None #2002002
    - else:
        bro. you told us. in the group. with words. i'm so proud i'm going to be sick #Text #40504017 #50504017 #2001007 #None #None #None #2002002
    }
* busy week. tell you later #Text #40504102 #50504102 #2001001 #None #None #None #2002002
    OK. LATER. I SAVED YOU A CONTAINER ANYWAY #Text #40504009 #50504009 #2001003 #None #None #None #2002002
- new council rule. nobody says "too much sugar" in this chat. ever #Text #40504011 #50504011 #2001007 #None #None #None #2002002
Seconded. #Text #40504012 #50504012 #2001004 #None #None #None #2002002
THIRDED 💯 #Text #40504013 #50504013 #2001003 #None #None #None #2002002
* you can still say it about wemble's braised pork #Text #40504103 #50504103 #2001001 #None #None #None #2002002
    THE PORK IS PERFECT. THE PORK IS INNOCENT. LIKE THE BLUE DRINK #Text #40504014 #50504014 #2001003 #None #None #None #2002002
* thank you guys. i mean it #Text #40504104 #50504104 #2001001 #None #None #None #2002002
    don't get soft on us. we'll cry in public #Text #40504015 #50504015 #2001007 #None #None #None #2002002
- ok council adjourned. nobody post anything #Text #40504010 #50504010 #2001007 #None #None #None #2002002
-> notes_w05

// ---- Dask: the make-up workday visit, with a list
=== dask_w05 ===
Dear Pim, I will visit on Saturday at 12:10. It is a make-up workday; my lunch is 50 minutes and the hospital is 11 minutes away. #Text #40505002 #50505002 #2001005 #None #None #None #2001005
Things Pim needs (v2): 1. Phone charger, long cable. 2. Socks. 3. A notebook for the numbers. 4. Earplugs (the ward is loud). 5. Nothing else. #Text #40505003 #50505003 #2001005 #None #None #None #2001005
Version 1 had 23 items. Zorbo said that was "too much love for a list". #Text #40505004 #50505004 #2001005 #None #None #None #2001005
* add 6. one cake. as a threat #Text #40505101 #50505101 #2001001 #None #None #None #2001005
    Added as 6. I will bring it when you are allowed. I have asked what that means. #Text #40505005 #50505005 #2001005 #None #None #None #2001005
* dask you don't have to come #Text #40505102 #50505102 #2001001 #None #None #None #2001005
    I have 50 minutes and I have chosen how to spend them. #Text #40505006 #50505006 #2001005 #None #None #None #2001005
* thank you. really #Text #40505103 #50505103 #2001001 #None #None #None #2001005
    ~ Aff_Dask += 1
    Noted. #Text #40505007 #50505007 #2001005 #None #None #None #2001005
- Saturday 13:04. Visit complete. You slept for 40 of the 50 minutes. I wrote the items on your whiteboard. #Text #40505008 #50505008 #2001005 #None #None #None #2001005
Also observed: your mother asked the nurse fourteen questions. All of them were good questions. #Text #40505009 #50505009 #2001005 #None #None #None #2001005
Version 3 adds one item, at the end: a second charger. Your mother's phone was at 4%. #Text #40505010 #50505010 #2001005 #None #None #None #2001005
-> mib_w05

// ---- Mib: the first brown sugar latte, kept
=== mib_w05 ===
Pim!! zorbo told me 🥺 #Text #40506002 #50506002 #2001006 #None #None #None #2001006
i kept your brown sugar latte from monday... then i thought... can you even... #Text #40506003 #50506003 #2001006 #None #None #None #2001006
i'm so sorry i don't know anything, is it ok to save you one?? #Text #40506004 #50506004 #2001006 #None #None #None #2001006
* save it. i'll count it. apparently that's my life now #Text #40506101 #50506101 #2001001 #None #None #None #2001006
    counting!! i can do counting!! i'll write the grams on the cup~ #Text #40506005 #50506005 #2001006 #None #None #None #2001006
* mib please don't pour it away in my honour #Text #40506102 #50506102 #2001001 #None #None #None #2001006
    ok ok it stays!! it's in the fridge with a little flag on it #Text #40506006 #50506006 #2001006 #None #None #None #2001006
- the café is sooo quiet without your laptop in the corner #Text #40506007 #50506007 #2001006 #None #None #None #2001006
six customers today. brown sugar season isn't really working haha #Text #40506008 #50506008 #2001006 #None #None #None #2001006
i have 19 kg of brown sugar left. i'm going to be brown sugar season until 2023~ #Text #40506012 #50506012 #2001006 #None #None #None #2001006
but don't worry about me!! you worry about you~ #Text #40506009 #50506009 #2001006 #None #None #None #2001006
* mib. how bad is it #Text #40506103 #50506103 #2001001 #None #None #None #2001006
    bad-ish. the rent is due in october. don't tell anyone #Text #40506010 #50506010 #2001006 #None #None #None #2001006
    i keep counting the cups instead of sleeping haha. six is a very small number to count #Text #40506013 #50506013 #2001006 #None #None #None #2001006
* when i'm out i'm redoing your sign. free #Text #40506104 #50506104 #2001001 #None #None #None #2001006
    ~ Aff_Mib += 1
    deal!! so get out soon ok?? #Text #40506011 #50506011 #2001006 #None #None #None #2001006
- -> council_w05

// ---- Pim's notes: Ward 7B, 3:12 a.m., the last night; the message sent, or written and deleted
=== notes_w05 ===
ward 7b. 3:12am. last night here #Text #40507002 #50507002 #2001001 #None #None #None #2001001
the drip beeps every time i move my arm. the man in bed 4 talks to his wife in his sleep #Text #40507003 #50507003 #2001001 #None #None #None #2001001
the night nurse checks me at 2 and at 4. she calls everyone dear. even the man in bed 4. even his wife in his sleep #Text #40507014 #50507014 #2001001 #None #None #None #2001001
the window faces the car park. dad's taxi is still there. the light inside is on #Text #40507015 #50507015 #2001001 #None #None #None #2001001
tomorrow i go home with pens and a meter and a leaflet beno already read #Text #40507004 #50507004 #2001001 #None #None #None #2001001
tavo knows. he sent "get well~" on tuesday and then nothing. very tavo #Text #40507016 #50507016 #2001001 #None #None #None #2001001
i want to tell one person that i'm scared. just one #Text #40507005 #50507005 #2001001 #None #None #None #2001001
* Send it to Tavo #OptionHidden #40507101 #50507101 #2001001 #None #None #None #2001001
    ~ HospitalText = 1
    are you up. i'm in hospital. i'm scared. you don't have to come #Text #40507006 #50507006 #2001001 #None #None #None #2001002
* Send it to Wemble #OptionHidden #40507102 #50507102 #2001001 #None #None #None #2001001
    ~ HospitalText = 2
    wemble are you at the hall. i'm in ward 7b. i'm scared and i'm hungry #Text #40507007 #50507007 #2001001 #None #None #None #2001003
* Send it to Rell #OptionHidden #40507103 #50507103 #2001001 #None #None #None #2001001
    ~ HospitalText = 3
    are you on shift. i'm scared. no full stop needed #Text #40507008 #50507008 #2001001 #None #None #None #2001004
* Send it to Dask #OptionHidden #40507104 #50507104 #2001001 #None #None #None #2001001
    ~ HospitalText = 4
    dask i know you're asleep. last item on the list: i'm scared #Text #40507009 #50507009 #2001001 #None #None #None #2001005
* Send it to Mib #OptionHidden #40507105 #50507105 #2001001 #None #None #None #2001001
    ~ HospitalText = 5
    mib are you awake. i'm scared. tell me about the café #Text #40507010 #50507010 #2001001 #None #None #None #2001006
* Send it to Zorbo #OptionHidden #40507106 #50507106 #2001001 #None #None #None #2001001
    ~ HospitalText = 6
    bro. i'm scared #Text #40507011 #50507011 #2001001 #None #None #None #2001007
* Send it to Mom #OptionHidden #40507107 #50507107 #2001001 #None #None #None #2001001
    ~ HospitalText = 7
    mom are you awake. i'm scared #Text #40507012 #50507012 #2001001 #None #None #None #2002001
* Write it, delete it #OptionHidden #40507108 #50507108 #2001001 #None #None #None #2001001
    ~ HospitalText = 0
    (not sent) #Text #40507013 #50507013 #2001001 #None #None #None #2001001
- ~ thread_done(1)
-> END

// ---- Side flows of DivertW05_TellCouncil (the week's flow has left Rell's and Mib's rooms by then)
=== wemble_w05_news ===
OK LISTEN #Text #40591001 #50591001 #2001003 #None #None #None #2001003
I AM ASKING THE NURSE WHAT YOU CAN EAT. THEN I AM COOKING ALL OF IT #Text #40591002 #50591002 #2001003 #None #None #None #2001003
SHE SAID "NORMAL FOOD, COUNTED". I AM LEARNING TO COUNT 💯 #Text #40591003 #50591003 #2001003 #None #None #None #2001003
-> END

=== rell_w05_news ===
Thank you for telling them yourself. That was the hard part of today. #Text #40592002 #50592002 #2001004 #None #None #None #2001004
-> END

=== mib_w05_news ===
wemble just ran out of the hall with a pot 🥺 is that for you?? #Text #40593002 #50593002 #2001006 #None #None #None #2001006
-> END

// ---- Side flow of the newsfeed: liking the pharmacy's 3 a.m. post, which Rell's last line brings
// (so the week's flow has left her room when it comes)
=== rell_w05_like ===
You liked the machine post at 3 a.m. I'm on shift. So is the machine. #Text #40594002 #50594002 #2001004 #None #None #None #2001004
It has your drink. It also has water. I'd pick the water tonight. #Text #40594003 #50594003 #2001004 #None #None #None #2001004
-> END
