# WeekStart zorbo_w04
# WeekStart tavo_w04
# WeekStart rell_w04
# WeekStart wemble_w04
# WeekStart dask_w04
# WeekStart mib_w04
# Vote3040153 ama_w04_vote
# Like3040300 mib_w04_like

// Week 4, 29 August - 4 September 2021: Tomorrow. A "stomach bug" that won't pass, Zorbo's mother
// joins the dots, Tavo's warm-up gig, and at 2 a.m. on Saturday tomorrow becomes today.
INCLUDE globals.ink

VAR Week = 4
VAR Threads = 0
VAR TodoWeek04_F1 = false
VAR TodoWeek04_F2 = false
VAR TodoWeek04_F3 = false
VAR TodoWeek04_Tavo = false
VAR TodoWeek04_Wemble = false
VAR TodoWeek04_Rell = false
VAR TodoWeek04_Dask = false
VAR TodoWeek04_Mib = false
VAR TodoWeek04_Zorbo = false
// Who heard the first honest "I feel awful": 0 nobody yet, 6 Zorbo, 7 Mom.
VAR Awful = 0
VAR WarnedTavo = false

-> family_w04

// Each friend the player made time for last week is a little closer.
=== function apply_week_start()
{ TodoWeek04_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek04_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek04_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek04_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek04_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek04_Zorbo:
    ~ Aff_Zorbo += 1
}

// ---- Family: the stomach bug, the clinic that can wait (the default flow)
=== family_w04 ===
~ apply_week_start()
{ TodoWeek04_F1:
    The doctor says Ama's heart is like a sixty-year-old's. I told him I'm seventy-nine. He said that's the point. #Text #40401001 #50401001 #2001010 #None #None #None #2002001
}
{ TodoWeek04_F2:
    you said you'd sleep before 1. your light was on at 2:40. i know bc i was also awake. exam year #Text #40401002 #50401002 #2001011 #None #None #None #2002001
}
{ TodoWeek04_F3:
    The ramen boss say the new menu letters are nice and fat now, he is very happy, he gave us to noodles 🙏 #Text #40401003 #50401003 #2001008 #None #None #None #2002001
}
Pim you didn't eat dinner?? The douhua is still in the fridge with your name on the lid #Text #40401004 #50401004 #2001008 #None #None #None #2002001
pim threw up at 3am. i heard. the walls are thin #Text #40401005 #50401005 #2001011 #None #None #None #2002001
Ghost Month stomach. Eat plain congee. No going out at night. #Text #40401006 #50401006 #2001010 #None #None #None #2002001
Baby are you ok?? #Text #40401007 #50401007 #2001008 #None #None #None #2002001
* { Awful == 0 } mom. i feel awful. #Text #40401101 #50401101 #2001001 #None #None #None #2002001
    ~ Awful = 7
    ~ FamilyBond += 1
    My poor baby 🙏 tomorrow morning we go see Dr Lin, period #Text #40401008 #50401008 #2001008 #None #None #None #2002001
    I'll drive. Received. #Text #40401009 #50401009 #2001009 #None #None #None #2002001
* it's a stomach bug. i'm fine #Text #40401102 #50401102 #2001001 #None #None #None #2002001
    Stomach bug from all the blue drinks 🌹 no more blue, only warm water #Text #40401010 #50401010 #2001008 #None #None #None #2002001
* { Awful == 6 } zorbo already yelled at me. i'm ok mom #Text #40401103 #50401103 #2001001 #None #None #None #2002001
    Zorbo knows before your own mother?? 😭 #Text #40401011 #50401011 #2001008 #None #None #None #2002001
- Clinic opens at 8. I can drive you before my shift. #Text #40401012 #50401012 #2001009 #None #None #None #2002001
* tomorrow, dad. i'm too tired today #Text #40401104 #50401104 #2001001 #None #None #None #2002001
    ~ Tomorrows += 1
    OK. Tomorrow. #Text #40401013 #50401013 #2001009 #None #None #None #2002001
* it's just a bug. save the petrol #Text #40401105 #50401105 #2001001 #None #None #None #2002001
    Petrol is cheap. You are not. #Text #40401014 #50401014 #2001009 #None #None #None #2002001
* Say nothing and go back to sleep #OptionHidden #40401106 #50401106 #2001001 #None #None #None #2002001
    Asleep. OK. The taxi waits outside at 8 anyway. #Text #40401015 #50401015 #2001009 #None #None #None #2002001
- bruh i read the leaflet from the clinic fridge magnet #Text #40401016 #50401016 #2001011 #None #None #None #2002001
it says if you're throwing up for more than two days go in. it's day four #Text #40401017 #50401017 #2001011 #None #None #None #2002001
who reads fridge magnets #Text #40401018 #50401018 #2001011 #None #None #None #2002001
One more week of Ghost Month. After the gate closes you can whistle and swim again. #Text #40401019 #50401019 #2001010 #None #None #None #2002001
* i'll swim to the clinic. it's faster than dad #Text #40401107 #50401107 #2001001 #None #None #None #2002001
    Nobody is faster than me on Minzu Road. Received. #Text #40401020 #50401020 #2001009 #None #None #None #2002001
* ama can you make the congee? the plain one #Text #40401108 #50401108 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Already on the stove. Good child. #Text #40401021 #50401021 #2001010 #None #None #None #2002001
- Eat the congee. Ama put ginger in it. No sugar this time, your stomach is tired. #Text #40401022 #50401022 #2001010 #None #None #None #2002001
~ thread_done(7)
-> END

// ---- Zorbo: the mock exam, and her mother the retired nurse joins the dots
=== zorbo_w04 ===
{ TodoWeek04_Zorbo:
    movie night recap #Text #40402001 #50402001 #2001007 #None #None #None #2001007
    you went to pee 4 times in one movie. i know bc i paused it 4 times #Text #40402002 #50402002 #2001007 #None #None #None #2001007
}
mock exam results #Text #40402003 #50402003 #2001007 #None #None #None #2001007
58. pass is 60 #Text #40402004 #50402004 #2001007 #None #None #None #2001007
capybara cries #Sticker #40402005 #0 #2001007 #Sticker_CapybaraCry #None #None #2001007
my mom lit more incense. the good brothers are tired of me #Text #40402006 #50402006 #2001007 #None #None #None #2001007
* 58 is basically 60 if you squint #Text #40402101 #50402101 #2001001 #None #None #None #2001007
    you're the one who can't see lol #Text #40402007 #50402007 #2001007 #None #None #None #2001007
* it's two points. we'll find you two points #Text #40402102 #50402102 #2001001 #None #None #None #2001007
    with fonts? #Text #40402008 #50402008 #2001007 #None #None #None #2001007
    ok. with fonts #Text #40402009 #50402009 #2001007 #None #None #None #2001007
* do you even want to pass #Text #40402103 #50402103 #2001001 #None #None #None #2001007
    bro #Text #40402010 #50402010 #2001007 #None #None #None #2001007
    wanting isn't on the exam #Text #40402011 #50402011 #2001007 #None #None #None #2001007
- anyway. your brother texted me #Text #40402012 #50402012 #2001007 #None #None #None #2001007
you've been throwing up all week?? and you told me NOTHING #Text #40402013 #50402013 #2001007 #None #None #None #2001007
* { Awful == 0 } honestly? i feel awful. like, actually awful #Text #40402104 #50402104 #2001001 #None #None #None #2001007
    ~ Awful = 6
    ~ Aff_Zorbo += 1
    ok that scared me. you never say actually #Text #40402014 #50402014 #2001007 #None #None #None #2001007
* stomach bug. ghost month. it's going around #Text #40402105 #50402105 #2001001 #None #None #None #2001007
    nothing is going around. i asked #Text #40402015 #50402015 #2001007 #None #None #None #2001007
* { Awful == 7 } my mom already knows. she's making congee #Text #40402106 #50402106 #2001001 #None #None #None #2001007
    congee is not a doctor #Text #40402016 #50402016 #2001007 #None #None #None #2001007
- so i told my mom #Text #40402017 #50402017 #2001007 #None #None #None #2001007
retired nurse. thirty years in the ER. she said, and i quote #Text #40402018 #50402018 #2001007 #None #None #None #2001007
thirsty + peeing + losing weight = check your sugar, idiot, with love #Text #40402019 #50402019 #2001007 #None #None #None #2001007
the idiot was me. the with love was her #Text #40402020 #50402020 #2001007 #None #None #None #2001007
* tomorrow. i'll go tomorrow #Text #40402107 #50402107 #2001001 #None #None #None #2001007
    ~ Tomorrows += 1
    { RellPromise:
        you said that to rell last week. she told me. she keeps a list #Text #40402021 #50402021 #2001007 #None #None #None #2001007
    - else:
        tomorrow is a day of the week, not a plan #Text #40402022 #50402022 #2001007 #None #None #None #2001007
    }
* your mom watches too many medical dramas #Text #40402108 #50402108 #2001001 #None #None #None #2001007
    she WAS a medical drama. thirty years #Text #40402023 #50402023 #2001007 #None #None #None #2001007
* Leave it on read #OptionHidden #40402109 #50402109 #2001001 #None #None #None #2001007
    i can see you typing and deleting. bro #Text #40402024 #50402024 #2001007 #None #None #None #2001007
- if you're still throwing up on monday i'm dragging you there. by the ankle #Text #40402025 #50402025 #2001007 #None #None #None #2001007
~ thread_done(7)
-> END

// ---- Tavo: Thursday's gig, and the front-row chair
=== tavo_w04 ===
tomorrow~ #Text #40403001 #50403001 #2001002 #None #None #None #2001002
doors at 9:30. we go on at 10 real time #Text #40403002 #50403002 #2001002 #None #None #None #2001002
{ TavoPromise:
    front row is reserved. it's a chair with a sign on it. the sign says pim #Text #40403003 #50403003 #2001002 #None #None #None #2001002
- else:
    no pressure. there's a chair by the door for people who say maybe #Text #40403004 #50403004 #2001002 #None #None #None #2001002
}
* tavo i might not make it. i've been throwing up since monday #Text #40403101 #50403101 #2001001 #None #None #None #2001002
    ~ WarnedTavo = true
    ~ Aff_Tavo += 1
    oh no #Text #40403005 #50403005 #2001002 #None #None #None #2001002
    stay home. drink water. i'll record it for you~ #Text #40403006 #50403006 #2001002 #None #None #None #2001002
* wouldn't miss it #Text #40403102 #50403102 #2001001 #None #None #None #2001002
    see you at 10 real time 🎧 #Text #40403007 #50403007 #2001002 #None #None #None #2001002
* Heart his message #OptionHidden #40403103 #50403103 #2001001 #None #None #None #2001002
    a heart. i'll take it as a yes #Text #40403008 #50403008 #2001002 #None #None #None #2001002
- the room above the bar, friday 1am #Image #40403009 #0 #2001002 #GigRoom #None #None #2001002
{
- TodoWeek04_Tavo:
    you came~ #Text #40403010 #50403010 #2001002 #None #None #None #2001002
    you left after one song #Text #40403011 #50403011 #2001002 #None #None #None #2001002
    it's ok. the first one was the best one anyway #Text #40403012 #50403012 #2001002 #None #None #None #2001002
- WarnedTavo:
    we played the new one #Text #40403013 #50403013 #2001002 #None #None #None #2001002
    i recorded it on my phone. it sounds like a phone but it's yours #Text #40403014 #50403014 #2001002 #None #None #None #2001002
- else:
    hey #Text #40403015 #50403015 #2001002 #None #None #None #2001002
    you didn't come #Text #40403016 #50403016 #2001002 #None #None #None #2001002
    it's ok~ next time #Text #40403017 #50403017 #2001002 #None #None #None #2001002
    { TavoPromise:
        the chair had your sign on it all night. nobody sat on it. the drummer guarded it #Text #40403018 #50403018 #2001002 #None #None #None #2001002
    }
}
* i'm so sorry. i've been sick all week #Text #40403104 #50403104 #2001001 #None #None #None #2001002
    sick like sick sick? #Text #40403019 #50403019 #2001002 #None #None #None #2001002
    go see someone. i mean it~ #Text #40403020 #50403020 #2001002 #None #None #None #2001002
* next time. front row. for real #Text #40403105 #50403105 #2001001 #None #None #None #2001002
    next time is pier 9 #Text #40403021 #50403021 #2001002 #None #None #None #2001002
    december. you have time #Text #40403022 #50403022 #2001002 #None #None #None #2001002
* how was the crowd #Text #40403106 #50403106 #2001001 #None #None #None #2001002
    eleven people and a dog #Text #40403023 #50403023 #2001002 #None #None #None #2001002
    the dog stayed for every song. the dog is our biggest fan now #Text #40403024 #50403024 #2001002 #None #None #None #2001002
- get better ok #Text #40403025 #50403025 #2001002 #None #None #None #2001002
i need my designer alive for december 🌙 #Text #40403026 #50403026 #2001002 #None #None #None #2001002
~ thread_done(7)
-> END

// ---- Rell: "tomorrow" counted, and at 2 a.m. on Saturday the machine
=== rell_w04 ===
{ TodoWeek04_Rell:
    You won the blood-pressure game on Tuesday. Your pressure was fine. #Text #40404001 #50404001 #2001004 #None #None #None #2001004
    Your pulse was 112 sitting down. I wrote that down too. #Text #40404002 #50404002 #2001004 #None #None #None #2001004
}
{ RellPromise:
    You said tomorrow. That was eight days ago. #Text #40404003 #50404003 #2001004 #None #None #None #2001004
}
Zorbo says you've been throwing up all week. #Text #40404004 #50404004 #2001004 #None #None #None #2001004
Four days of vomiting isn't a stomach bug you wait out. Come to the counter. #Text #40404005 #50404005 #2001004 #None #None #None #2001004
* tomorrow. #Text #40404101 #50404101 #2001001 #None #None #None #2001004
    ~ Tomorrows += 1
    { RellPromise:
        That's twice. #Text #40404006 #50404006 #2001004 #None #None #None #2001004
    - else:
        That's the first time you've said it. I'm counting from here. #Text #40404007 #50404007 #2001004 #None #None #None #2001004
    }
* it's a stomach bug. everyone has one #Text #40404102 #50404102 #2001001 #None #None #None #2001004
    Nobody I know has one. I know a lot of stomachs. #Text #40404008 #50404008 #2001004 #None #None #None #2001004
* i can't keep water down. which is rude because i'm SO thirsty #Text #40404103 #50404103 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    Then tonight. Not tomorrow. #Text #40404009 #50404009 #2001004 #None #None #None #2001004
- Unrelated. I drew page twelve. #Text #40404021 #50404021 #2001004 #None #None #None #2001004
The rabbit librarian goes to a doctor. The doctor is also a rabbit. It isn't subtle. #Text #40404022 #50404022 #2001004 #None #None #None #2001004
{ RabbitPageOne:
    Page one is under your door. That was the deal. Don't read it in front of me. #Text #40404026 #50404026 #2001004 #None #None #None #2001004
}
* send it. i'll letter it from bed #Text #40404109 #50404109 #2001001 #None #None #None #2001004
    When you're upright. It'll keep. #Text #40404023 #50404023 #2001004 #None #None #None #2001004
* is the rabbit ok #Text #40404110 #50404110 #2001001 #None #None #None #2001004
    The rabbit is fine. The rabbit went when it was asked. #Text #40404024 #50404024 #2001004 #None #None #None #2001004
* wow. subtle as a full stop #Text #40404111 #50404111 #2001001 #None #None #None #2001004
    I know how I text. #Text #40404025 #50404025 #2001004 #None #None #None #2001004
- Saturday, 02:03. #Text #40404010 #50404010 #2001004 #None #None #None #2001004
You're at the machine. I can see you through the window. #Text #40404011 #50404011 #2001004 #None #None #None #2001004
You've been standing there with a coin for five minutes. #Text #40404012 #50404012 #2001004 #None #None #None #2001004
* buying the blue one. don't look #Text #40404104 #50404104 #2001001 #None #None #None #2001004
    I'm looking. #Text #40404013 #50404013 #2001004 #None #None #None #2001004
* rell. i can't read the buttons #Text #40404105 #50404105 #2001001 #None #None #None #2001004
    Top row is the blue one. You know where it is without reading. #Text #40404014 #50404014 #2001004 #None #None #None #2001004
- Buy the other thing too. Top row, far right. NT$150. #Text #40404015 #50404015 #2001004 #None #None #None #2001004
* fine. tomorrow is today. #Text #40404106 #50404106 #2001001 #None #None #None #2001004
    Thank you. #Text #40404016 #50404016 #2001004 #None #None #None #2001004
* only so you stop texting me full stops #Text #40404107 #50404107 #2001001 #None #None #None #2001004
    I'll stop when it's open. #Text #40404017 #50404017 #2001004 #None #None #None #2001004
    I won't stop. But buy it. #Text #40404018 #50404018 #2001004 #None #None #None #2001004
* Put in a second coin #OptionHidden #40404108 #50404108 #2001001 #None #None #None #2001004
    I heard it drop. #Text #40404019 #50404019 #2001004 #None #None #None #2001004
- Read the leaflet first. Wash your hands. I'm right here behind the glass. #Text #40404020 #50404020 #2001004 #None #None #None #2001004
~ thread_done(7)
-> END

// ---- Wemble, Dask and Mib: a short scene each, warmer after a to-do; each counts for the day's end
=== wemble_w04 ===
{ TodoWeek04_Wemble:
    COOK-OFF RESULTS: PIM JUDGED. PIM ATE THREE PLATES. THEN PIM RAN TO THE TOILET #Text #40405001 #50405001 #2001003 #None #None #None #2001003
    I AM TAKING THAT AS HONEST FEEDBACK 💯 #Text #40405002 #50405002 #2001003 #None #None #None #2001003
- else:
    COOK-OFF RESULTS: I LOST TO A GRANDMA #Text #40405003 #50405003 #2001003 #None #None #None #2001003
    HER BRAISED PORK HAD A SECRET. THE SECRET WAS MORE SUGAR. THIS CITY 🔥 #Text #40405004 #50405004 #2001003 #None #None #None #2001003
}
NEXT YEAR I WIN THE COOK-OFF. THEN THE CITY SHRIMP TOURNAMNET. THEN THE WORLD #Text #40405005 #50405005 #2001003 #None #None #None #2001003
* the world has a lot of grandmas in it #Text #40405101 #50405101 #2001001 #None #None #None #2001003
    I WILL BEAT THEM ONE BY ONE. RESPECTFULLY. WITH BOTH HANDS 🦐 #Text #40405006 #50405006 #2001003 #None #None #None #2001003
* i can't eat anything this week. save me a plate for after #Text #40405102 #50405102 #2001001 #None #None #None #2001003
    ~ Aff_Wemble += 1
    A PLATE WITH YOUR NAME ON IT. IN THE FREEZER. IT WILL WAIT FOR YOU LIKE A GOOD DOG #Text #40405007 #50405007 #2001003 #None #None #None #2001003
    AFTER WHAT THOUGH #Text #40405008 #50405008 #2001003 #None #None #None #2001003
* 🦐 #Text #40405103 #50405103 #2001001 #None #None #None #2001003
    ONE SHRIMP. NO WORDS. I FEEL THE SUPPORT OF THE PEOPLE #Text #40405009 #50405009 #2001003 #None #None #None #2001003
- UNCLE SAYS IF I WIN THE TOURNAMENT I GET THE HALL ON FRIDAYS. FRIDAY NIGHT. CANDLES. SHRIMP. A DATE SPOT. THINK ABOUT IT #Text #40405010 #50405010 #2001003 #None #None #None #2001003
~ thread_done(7)
-> END

=== dask_w04 ===
{ TodoWeek04_Dask:
    Dear Pim, thank you for lunch at my office. You finished your rice, then mine. I did not mind. #Text #40406001 #50406001 #2001005 #None #None #None #2001005
    Noted: a colleague asked if you were my friend. I said yes before I checked with you. #Text #40406002 #50406002 #2001005 #None #None #None #2001005
- else:
    Dear Pim, lunch today was 12:00 to 12:27, at my desk. #Text #40406003 #50406003 #2001005 #None #None #None #2001005
    My father says this is what leadership looks like. It looks like a cold lunch box. #Text #40406004 #50406004 #2001005 #None #None #None #2001005
}
A question, unrelated to lunch. My father has given me the Kaohsiung account. It means every Saturday until March. I have not said yes. #Text #40406005 #50406005 #2001005 #None #None #None #2001005
* tell him you have a prior engagement. with me. i'll invent one #Text #40406101 #50406101 #2001001 #None #None #None #2001005
    An invented engagement is still an engagement. I have put you in my calendar as "Client P". #Text #40406006 #50406006 #2001005 #None #None #None #2001005
* do you want to say yes? #Text #40406102 #50406102 #2001001 #None #None #None #2001005
    ~ Aff_Dask += 1
    Nobody has asked me that before. I will need a day to find out. #Text #40406007 #50406007 #2001005 #None #None #None #2001005
* Leave it on read #OptionHidden #40406103 #50406103 #2001001 #None #None #None #2001005
    Read at 23:14. I will take that as "think about it". I am thinking about it. #Text #40406008 #50406008 #2001005 #None #None #None #2001005
- For the record, I have never said no to him. In 2009 I nearly did, about the piano. I said I liked it instead. #Text #40406009 #50406009 #2001005 #None #None #None #2001005
~ thread_done(7)
-> END

=== mib_w04 ===
{ TodoWeek04_Mib:
    thank you for helping me close up!! #Text #40407001 #50407001 #2001006 #None #None #None #2001006
    you stacked all the chairs and then fell asleep on the last one 🥺 i put my apron on you #Text #40407002 #50407002 #2001006 #None #None #None #2001006
- else:
    closed up alone tonight~ counted the till twice #Text #40407003 #50407003 #2001006 #None #None #None #2001006
    it came out the same both times. that's the problem haha #Text #40407004 #50407004 #2001006 #None #None #None #2001006
}
brown sugar season starts monday!! i bought 20 kg of brown sugar~ #Text #40407005 #50407005 #2001006 #None #None #None #2001006
was that too much?? be honest #Text #40407006 #50407006 #2001006 #None #None #None #2001006
* 20 kg isn't an amount. it's a lifestyle #Text #40407101 #50407101 #2001001 #None #None #None #2001006
    it's a lifestyle!! it's also most of my savings haha #Text #40407007 #50407007 #2001006 #None #None #None #2001006
* mib. is the café ok? #Text #40407102 #50407102 #2001001 #None #None #None #2001006
    ~ Aff_Mib += 1
    it's ok!! it's ok. ask me again in october~ #Text #40407008 #50407008 #2001006 #None #None #None #2001006
* Heart the message #OptionHidden #40407103 #50407103 #2001001 #None #None #None #2001006
    a heart!! i'm taking that as "not too much" ✨ #Text #40407009 #50407009 #2001006 #None #None #None #2001006
- the board says BROWN SUGAR SEASON in your font. the S came out wobbly. the good kind of wobbly #Text #40407010 #50407010 #2001006 #None #None #None #2001006
~ thread_done(7)
-> END

// ---- Side flows of the newsfeed. They go to rooms with no waiting answer this week.
=== ama_w04_vote ===
Going out late. I knew it. You are your grandfather. #Text #40491001 #50491001 #2001010 #None #None #None #2001010
-> END

=== mib_w04_like ===
you liked it!! the first brown sugar latte is yours on monday~ #Text #40492001 #50492001 #2001006 #None #None #None #2001006
extra brown sugar, on the house ✨ #Text #40492002 #50492002 #2001006 #None #None #None #2001006
-> END
